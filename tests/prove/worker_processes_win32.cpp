#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>

#include "share_report.h"
#include "workers.h"

namespace roriravedev::prove {

const char *const WorkerKind = "processes";

int CheckShare(const Plan &plan, unsigned index, unsigned count) {
  return RunShare(plan, index, count, stdout);
}

namespace {

struct Worker {
  PROCESS_INFORMATION process{};
  HANDLE output = nullptr;  // the read end of the pipe on its standard output
  ShareReader reader;
  std::thread thread;
};

// How often a worker's start is tried.
constexpr unsigned StartAttempts = 3;

std::wstring Widen(const std::string &text) { return std::wstring(text.begin(), text.end()); }

// Starts the worker for share `index` of `count` with its standard output
// on a pipe of ours; false when it cannot be started.
bool Start(Worker &worker, const std::wstring &program, const std::vector<std::string> &arguments,
           unsigned index, unsigned count) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0)) return false;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  std::wstring command = L"\"" + program + L"\"";
  for (const std::string &argument : arguments) command += L" " + Widen(argument);
  command += L" --share " + std::to_wstring(index) + L" " + std::to_wstring(count);
  std::vector<wchar_t> line(command.begin(), command.end());
  line.push_back(0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  const BOOL started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &startup, &worker.process);
  const DWORD error = GetLastError();
  CloseHandle(writeEnd);
  if (!started) {
    CloseHandle(readEnd);
    SetLastError(error);  // CreateProcess's, for the caller's message
    return false;
  }
  worker.output = readEnd;
  return true;
}

}  // namespace

bool RunWorkers(const Plan &plan, unsigned jobs, const std::vector<std::string> &shareArguments,
                std::atomic<std::uint64_t> &done, Tally &total) {
  (void)plan;
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (length == 0 || length == MAX_PATH) {
    std::fprintf(stderr, "prove: cannot find its own program file\n");
    return false;
  }
  const std::wstring program(path, length);
  std::vector<Worker> workers(jobs);
  bool ok = true;
  unsigned started = 0;
  for (; started < jobs; ++started) {
    Worker &worker = workers[started];
    // Under Wine, CreateProcess now and then fails with
    // ERROR_INTERNAL_ERROR while many programs start at once; a worker
    // that does not start is tried again, twice, before the run gives up.
    bool running = false;
    DWORD error = 0;
    for (unsigned attempt = 0; attempt < StartAttempts && !running; ++attempt) {
      if (attempt > 0) Sleep(100 * attempt);
      running = Start(worker, program, shareArguments, started, jobs);
      if (!running) error = GetLastError();
    }
    if (!running) {
      std::fprintf(stderr, "prove: cannot start worker %u (error %lu)\n", started, error);
      ok = false;
      break;
    }
    worker.thread = std::thread([&done, &worker] {
      char bytes[4096];
      DWORD got = 0;
      while (ReadFile(worker.output, bytes, sizeof bytes, &got, nullptr) && got > 0)
        done += ReadShare(worker.reader, bytes, got);
    });
  }
  for (unsigned j = 0; j < started; ++j) {
    Worker &worker = workers[j];
    worker.thread.join();
    WaitForSingleObject(worker.process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(worker.process.hProcess, &status);
    CloseHandle(worker.process.hProcess);
    CloseHandle(worker.process.hThread);
    CloseHandle(worker.output);
    if (status != 0 || !worker.reader.done) {
      std::fprintf(stderr, "prove: worker %u of %u stopped before its end (exit status %lu)\n", j,
                   jobs, status);
      ok = false;
    }
    Merge(total, worker.reader.tally);
  }
  return ok;
}

}  // namespace roriravedev::prove
