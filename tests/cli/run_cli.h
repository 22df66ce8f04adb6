// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace cli_test {

struct CliRun {
    int status = -1; // the exit status, or -1 when the program did not exit normally
    int signal = 0;  // the signal that ended it, when one did
    std::string out;
    std::string err;
};

inline std::string ReadAndRemove(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return text;
}

// Where the program's standard input comes from and its standard output goes.
struct CliStreams {
    std::string in = "/dev/null";
    std::string out;              // a path to write to; empty: collected into CliRun::out
    bool outToClosedPipe = false; // a pipe whose reader has gone, SIGPIPE ignored
};

// A signal sent to the program once it has run for a while, as a user's Ctrl+C.
struct CliStop {
    int signal = 0; // none
    std::chrono::microseconds after{0};
};

// Runs the built quorvel-cli with `args`, each passed as one argument (box texts keep their
// blanks), and collects its exit status, standard output and standard error.
inline CliRun RunCli(const std::vector<std::string>& args, const std::string& scratchDir,
                     const CliStreams& streams = {}, const CliStop& stop = {}) {
    // Named after this process, since CTest runs the cases of one file side by side.
    const std::string stem = scratchDir + "/quorvel-cli." + std::to_string(getpid());
    const std::string outPath = streams.out.empty() ? stem + ".out" : streams.out;
    const std::string errPath = stem + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, streams.in.c_str(), O_RDONLY, 0);
    int pipeEnds[2] = {-1, -1};
    if (streams.outToClosedPipe && pipe(pipeEnds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
        close(pipeEnds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // An ignored signal stays ignored in the program: a write to the pipe then fails with
    // EPIPE instead of ending the program.
    void (*const oldPipeHandler)(int) =
        streams.outToClosedPipe ? signal(SIGPIPE, SIG_IGN) : SIG_DFL;
    std::vector<std::string> argvText{QUORVEL_CLI};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argvText) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    CliRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        if (stop.signal != 0) {
            std::this_thread::sleep_for(stop.after);
            kill(pid, stop.signal);
        }
        int wstatus = 0;
        if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) {
            run.status = WEXITSTATUS(wstatus);
        } else if (WIFSIGNALED(wstatus)) {
            run.signal = WTERMSIG(wstatus);
        }
    }
    if (streams.outToClosedPipe) {
        signal(SIGPIPE, oldPipeHandler);
        close(pipeEnds[1]);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (streams.out.empty() && !streams.outToClosedPipe) {
        run.out = ReadAndRemove(outPath);
    }
    run.err = ReadAndRemove(errPath);
    return run;
}

} // namespace cli_test
