// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "solve_batch.h"

#include "batch_csv.h"
#include "csv_reader.h"
#include "json.h"
#include "options.h"
#include "solve_command.h"
#include "usable_cpus.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <exception>
#include <iostream>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace cli {

namespace {

constexpr std::array<const char*, 5> kColumns = {"find", "payment", "amount", "rate", "life"};

// Lines handed to a thread at once, and the most bytes of them.
constexpr std::size_t kChunkLines = 512;
constexpr std::size_t kChunkBytes = std::size_t{1} << 18;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
               return lower(x) == lower(y);
           });
}

// Where each named column stands in the header (-1 for a column it lacks), and its width.
struct Header {
    std::array<int, 5> where;
    std::size_t fields = 0;
};

Header ReadHeader(LineReader& in) {
    auto line = in.Next();
    if (!line) {
        throw UsageError("--batch needs a header line: find,payment,amount,rate,life");
    }
    if (line->overlong) {
        throw UsageError("the batch header is longer than 1 MiB");
    }
    std::string_view text = line->text;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        text.remove_prefix(3); // a byte-order mark
    }
    std::vector<std::string> names;
    std::size_t count = 0;
    if (const auto error = SplitCsvRecord(text, kLongestRecord, names, count)) {
        throw UsageError(std::string("the batch header is not CSV: ") + *error);
    }
    Header header;
    header.where.fill(-1);
    header.fields = count;
    for (std::size_t i = 0; i < count; ++i) {
        const auto column = std::find_if(kColumns.begin(), kColumns.end(), [&](const char* c) {
            return SameIgnoringCase(names[i], c);
        });
        if (column == kColumns.end()) {
            throw UsageError("unknown batch column '" + names[i] + "'");
        }
        int& where = header.where[static_cast<std::size_t>(column - kColumns.begin())];
        if (where >= 0) {
            throw UsageError("batch column '" + names[i] + "' given twice");
        }
        where = static_cast<int>(i);
    }
    if (header.where[0] < 0) {
        throw UsageError("the batch header needs a find column");
    }
    return header;
}

// A run of input lines, and the output they give. Each chunk has cache lines of its own: the
// workers solving neighbouring chunks write their outputs' lengths and statuses case after
// case, and sharing a line would make them take it from each other every time.
struct alignas(64) Chunk {
    long firstLine = 0;
    std::string text;                                // the lines, one after the other
    std::vector<std::pair<std::size_t, bool>> lines; // each line's end in text; overlong
    bool inputPaused = false; // no further line was there yet: its answers go out at once
    std::string out;
    int status = kExitOk;
};

void AppendRecordError(std::string& out, long line, const char* error) {
    out += "{\"line\":";
    out += std::to_string(line);
    out += ",\"error\":";
    AppendJsonString(out, error);
    out += "}\n";
}

// Solves the cases of one chunk into its output; each thread has its own scratch.
class ChunkSolver {
public:
    ChunkSolver(const Header& header, BatchOutput output) : header_(header), output_(output) {}

    void Solve(Chunk& chunk) {
        chunk.out.clear();
        chunk.status = kExitOk;
        std::size_t begin = 0;
        long number = chunk.firstLine;
        for (const auto& [end, overlong] : chunk.lines) {
            const std::string_view line(chunk.text.data() + begin, end - begin);
            begin = end;
            const long lineNumber = number++;
            if (overlong) {
                Reject(chunk, lineNumber, "line longer than 1 MiB");
                continue;
            }
            if (line.empty()) {
                continue;
            }
            std::size_t count = 0;
            if (const auto error = SplitCsvRecord(line, header_.fields, fields_, count)) {
                Reject(chunk, lineNumber, *error);
                continue;
            }
            const std::string* const findField = Field(0, count);
            const std::string& find = findField != nullptr ? *findField : empty_;
            const auto unknown = UnknownNamed(find);
            if (!unknown) {
                Reject(chunk, lineNumber, "find must be payment, amount, rate or life");
                continue;
            }
            // The boxes take the fields' strings, which the next record's split clears.
            for (std::size_t box = 0; box < 4; ++box) {
                if (std::string* const typed = Field(box + 1, count)) {
                    run_.boxes[box].swap(*typed);
                } else {
                    run_.boxes[box].clear();
                }
            }
            run_.boxes[4].clear();
            RunSolveCase(*unknown, run_);
            if (output_ == BatchOutput::JsonLines) {
                AppendSolveJson(chunk.out, run_);
                chunk.out += '\n';
            } else {
                AppendBatchCsvRecord(chunk.out, lineNumber, find, run_, CsvStyle());
            }
            chunk.status = std::max(chunk.status, SolveExitStatus(run_));
        }
    }

private:
    // The field of a named column in the record just split into `count` fields, or nullptr
    // for a column the header lacks or the record leaves out.
    std::string* Field(std::size_t column, std::size_t count) {
        const int at = header_.where[column];
        return at >= 0 && static_cast<std::size_t>(at) < count
                   ? &fields_[static_cast<std::size_t>(at)]
                   : nullptr;
    }

    schedules::CsvStyle CsvStyle() const {
        return output_ == BatchOutput::CsvDecimalComma ? schedules::kCsvDecimalComma
                                                       : schedules::kCsvPoint;
    }

    void Reject(Chunk& chunk, long line, const char* error) const {
        if (output_ == BatchOutput::JsonLines) {
            AppendRecordError(chunk.out, line, error);
        } else {
            AppendBatchCsvError(chunk.out, line, error, CsvStyle());
        }
        chunk.status = std::max(chunk.status, kExitBadRecord);
    }

    const Header& header_;
    const BatchOutput output_;
    std::vector<std::string> fields_;
    SolveRun run_; // each case's run, its strings' room kept from one case to the next
    const std::string empty_;
};

// Fills `chunk` with the next lines, as many as the input holds now (a writer that waits for
// the answers gets them); false when the input has none left.
bool ReadChunk(LineReader& in, long& nextLine, Chunk& chunk) {
    chunk.firstLine = nextLine;
    chunk.text.clear();
    chunk.lines.clear();
    while (chunk.lines.size() < kChunkLines && chunk.text.size() < kChunkBytes) {
        if (!chunk.lines.empty() && !in.LineReady()) {
            break;
        }
        const auto line = in.Next();
        if (!line) {
            break;
        }
        chunk.text.append(line->text);
        chunk.lines.emplace_back(chunk.text.size(), line->overlong);
        ++nextLine;
    }
    chunk.inputPaused = !chunk.lines.empty() && !in.LineReady();
    return !chunk.lines.empty();
}

void WriteChunk(FdWriter& out, const Chunk& chunk) {
    out.Write(chunk.out);
    if (chunk.inputPaused) {
        out.Flush();
    }
}

int RunSequential(LineReader& in, const Header& header, FdWriter& out, BatchOutput output) {
    ChunkSolver solver(header, output);
    Chunk chunk;
    long nextLine = 2;
    int status = kExitOk;
    while (!out.Failed() && ReadChunk(in, nextLine, chunk)) {
        solver.Solve(chunk);
        WriteChunk(out, chunk);
        status = std::max(status, chunk.status);
    }
    return status;
}

// The cases on worker threads: this thread reads chunks into a ring of slots, the workers
// solve them in any order, and they are written out in input order by the worker that solved
// the next one to go out (and goes on with those after it that are solved too), so that most
// output leaves from the processor that wrote it, and no thread waits only to write. The ring
// holds four chunks a worker, which bounds the memory whatever the length of the input. The
// threads are those the system lets the process start: Start() says how many.
class ParallelBatch {
public:
    ParallelBatch(const Header& header, FdWriter& out, int jobs, BatchOutput output)
        : header_(header), output_(output), out_(out), slots_(static_cast<std::size_t>(jobs) * 4),
          done_(slots_.size(), false) {}
    ParallelBatch(const ParallelBatch&) = delete;
    ParallelBatch& operator=(const ParallelBatch&) = delete;
    ~ParallelBatch() { Finish(); }

    // Starts up to `jobs` workers; the number started, 0 when none could start. `why` gets the
    // system's reason for a thread that could not start.
    int Start(int jobs, std::string& why) {
        try {
            for (int i = 0; i < jobs; ++i) {
                workers_.emplace_back([this] { Guarded([this] { Work(); }); });
            }
        } catch (const std::system_error& error) {
            why = error.what();
        }
        if (workers_.empty()) {
            Finish();
            return 0;
        }
        std::lock_guard lock(mutex_);
        inFlight_ = workers_.size() * 4;
        return static_cast<int>(workers_.size());
    }

    int Run(LineReader& in) {
        long nextLine = 2;
        try {
            for (std::size_t sequence = 0;; ++sequence) {
                {
                    std::unique_lock lock(mutex_);
                    slotFree_.wait(lock,
                                   [&] { return sequence - written_ < inFlight_ || stopped_; });
                    if (outputFailed_ || stopped_) {
                        break;
                    }
                }
                Chunk& chunk = slots_[sequence % slots_.size()];
                if (!ReadChunk(in, nextLine, chunk)) {
                    break;
                }
                std::lock_guard lock(mutex_);
                queue_.push_back(sequence);
                work_.notify_one();
            }
        } catch (...) {
            Finish();
            throw;
        }
        Finish();
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        return status_;
    }

private:
    void Finish() {
        {
            std::lock_guard lock(mutex_);
            reading_ = false;
        }
        work_.notify_all();
        for (std::thread& worker : workers_) {
            worker.join();
        }
        workers_.clear();
    }

    // A thread's work, whose failure (memory that ran out) stops the batch and is thrown
    // again on the reading thread instead of ending the process.
    template <typename Body> void Guarded(Body body) {
        try {
            body();
        } catch (...) {
            std::lock_guard lock(mutex_);
            if (!failure_) {
                failure_ = std::current_exception();
            }
            stopped_ = true;
            work_.notify_all();
            slotFree_.notify_all();
        }
    }

    void Work() {
        ChunkSolver solver(header_, output_);
        while (true) {
            std::size_t sequence = 0;
            {
                std::unique_lock lock(mutex_);
                work_.wait(lock, [&] { return !queue_.empty() || !reading_ || stopped_; });
                if (queue_.empty() || stopped_) {
                    return;
                }
                sequence = queue_.front();
                queue_.pop_front();
            }
            solver.Solve(slots_[sequence % slots_.size()]);
            std::unique_lock lock(mutex_);
            done_[sequence % slots_.size()] = true;
            WriteSolvedInOrder(lock);
        }
    }

    // Writes the solved chunks that are next in input order, unless another worker is at it
    // (it writes this one too when it gets to it). Called and returns with `lock` held.
    void WriteSolvedInOrder(std::unique_lock<std::mutex>& lock) {
        if (writing_) {
            return;
        }
        writing_ = true;
        while (!stopped_ && done_[written_ % slots_.size()]) {
            const std::size_t slot = written_ % slots_.size();
            lock.unlock();
            Chunk& chunk = slots_[slot];
            try {
                WriteChunk(out_, chunk);
            } catch (...) {
                lock.lock();
                writing_ = false;
                throw;
            }
            lock.lock();
            status_ = std::max(status_, chunk.status);
            done_[slot] = false;
            ++written_;
            outputFailed_ = out_.Failed();
            slotFree_.notify_one();
        }
        writing_ = false;
    }

    const Header& header_;
    const BatchOutput output_;
    FdWriter& out_;
    std::vector<Chunk> slots_;
    std::vector<bool> done_;
    std::deque<std::size_t> queue_;
    std::mutex mutex_;
    std::condition_variable work_;     // a chunk to solve, or the end of the input
    std::condition_variable slotFree_; // a chunk written
    std::size_t inFlight_ = 0;         // chunks read and not yet written, at most
    std::size_t written_ = 0;
    bool reading_ = true;
    bool writing_ = false; // a worker is writing chunks out
    bool outputFailed_ = false;
    bool stopped_ = false; // a thread failed: everything stops
    std::exception_ptr failure_;
    int status_ = kExitOk;
    std::vector<std::thread> workers_;
};

int RunBatch(LineReader& reader, const Header& header, FdWriter& out, int jobs,
             BatchOutput output) {
    if (jobs == 1) {
        return RunSequential(reader, header, out, output);
    }
    ParallelBatch batch(header, out, jobs, output);
    std::string why;
    const int started = batch.Start(jobs, why);
    if (started < jobs) {
        std::cerr << "quorvel-cli: solve --batch: "
                  << (started == 0 ? std::string("none") : "only " + std::to_string(started))
                  << " of the " << jobs << " threads could be started (" << why
                  << "); the cases run " << (started == 0 ? "one by one" : "on those") << "\n";
    }
    if (started == 0) {
        return RunSequential(reader, header, out, output);
    }
    return batch.Run(reader);
}

} // namespace

int RunSolveBatch(int in, FdWriter& out, int jobs, BatchOutput output) {
    try {
        out.WidenPipe(); // a batch writes about 380 bytes a case
        LineReader reader(in, "standard input", kLongestRecord);
        const Header header = ReadHeader(reader);
        if (output != BatchOutput::JsonLines) {
            out.Write(BatchCsvHeader(output == BatchOutput::Csv ? schedules::kCsvPoint
                                                                : schedules::kCsvDecimalComma));
        }
        return RunBatch(reader, header, out, jobs > 0 ? jobs : UsableCpus(), output);
    } catch (const std::bad_alloc&) {
        out.Flush();
        std::cerr << "quorvel-cli: solve --batch: out of memory\n";
        return kExitNoResources;
    }
}

} // namespace cli
