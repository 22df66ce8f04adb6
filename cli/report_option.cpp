// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "report_option.h"

#include "core/fault.h"
#include "options.h"
#include "output.h"
#include "reports/plain_text_writer.h"

#include <iostream>

#ifdef QUORVEL_PDF_REPORTS
#include "files/save_file.h"
#include "pdf_renderer.h"

#include <climits>
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace cli {

namespace {

bool ToStandardOutput(const std::string& target) {
    return target == "-";
}

#ifdef QUORVEL_PDF_REPORTS
// The PDF library: beside the program in a build tree, else where it is installed.
RenderReportPdf LoadPdfRenderer(const std::string& target) {
    std::string folder = ".";
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length > 0) {
        folder.assign(program, static_cast<std::size_t>(length));
        folder.erase(folder.rfind('/'));
    }
    std::string failure;
    for (const std::string& path :
         {folder + "/" + kPdfRendererLibrary,
          folder + "/" QUORVEL_PDF_LIBRARY_FROM_PROGRAM "/" + kPdfRendererLibrary}) {
        if (access(path.c_str(), F_OK) != 0) {
            continue;
        }
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            if (void* symbol = dlsym(library, kPdfRendererSymbol)) {
                return reinterpret_cast<RenderReportPdf>(symbol);
            }
        }
        const char* const error = dlerror();
        failure = error != nullptr ? error : "no reason given";
    }
    throw IoError("cannot write " + target + ": the PDF library " + kPdfRendererLibrary +
                  (failure.empty() ? " is not installed" : " cannot be loaded: " + failure));
}
#endif

} // namespace

int WriteReport(const std::string& target, const reports::ReportBody& body) {
    try {
        if (ToStandardOutput(target)) {
            reports::PlainTextWriter text;
            body(text);
            std::cout << text.Text();
            return kExitOk;
        }
#ifdef QUORVEL_PDF_REPORTS
        // A path that cannot be written fails at once, but the file is made only once the
        // report is whole: an interrupted run has next to nothing to clear away.
        if (const int error = files::CheckSavable(target); error != 0) {
            throw IoError(CannotWrite(target, error));
        }
        std::string pdf;
        std::string platformError;
        if (!LoadPdfRenderer(target)(body, pdf, platformError)) {
            std::cerr << platformError << ".\n";
            return kExitFault;
        }
        if (const int error = files::SaveBytes(target, pdf); error != 0) {
            throw IoError(CannotWrite(target, error));
        }
        return kExitOk;
#else
        throw UsageError("--report FILE.pdf needs the build with Qt; --report - writes text");
#endif
    } catch (const core::Fault& fault) {
        std::cerr << core::FaultBoxText(fault) << "\n";
    }
    return kExitFault;
}

int FinishWithReport(const std::optional<std::string>& target, bool printable, int status,
                     const std::function<void()>& output, const reports::ReportBody& body) {
    if (!printable || !target || !ToStandardOutput(*target)) {
        output();
    }
    if (target && printable) {
        const int reportStatus = WriteReport(*target, body);
        if (reportStatus != kExitOk) {
            return reportStatus;
        }
    }
    return status;
}

} // namespace cli
