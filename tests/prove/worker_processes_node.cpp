// The workers of the npm package's proof: Node.js processes, each running
// the checker built as WebAssembly (wasm/share_main.cpp) over its share
// through the package (wasm/prove_worker.mjs), with its standard output on
// a pipe of ours (share_report.h). The package's ESM file and the checker
// are found beside this program (package_files.h).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "package_files.h"
#include "share_report.h"
#include "workers.h"

extern char **environ;

namespace roriravedev::prove {

const char *const WorkerKind = "Node.js processes";

int CheckShare(const Plan &, unsigned, unsigned) {
  std::fprintf(stderr, "prove: the package's shares are checked by its Node.js workers\n");
  return 2;
}

namespace {

struct Worker {
  pid_t process = -1;
  int output = -1;  // the read end of the pipe on its standard output
  ShareReader reader;
  std::thread thread;
};

// Starts the worker for share `index` of `count`; false, with errno, when
// it cannot be started.
bool Start(Worker &worker, const std::vector<std::string> &arguments, unsigned index,
           unsigned count) {
  std::vector<std::string> line = {NodeProgram(), "--no-warnings", WorkerScript(),
                                   PackageFile(), CheckerFile()};
  line.insert(line.end(), arguments.begin(), arguments.end());
  line.insert(line.end(), {"--share", std::to_string(index), std::to_string(count)});
  std::vector<char *> argv;
  for (std::string &argument : line) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error = posix_spawn(&worker.process, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (error != 0) {
    close(ends[0]);
    errno = error;
    return false;
  }
  worker.output = ends[0];
  return true;
}

}  // namespace

bool RunWorkers(const Plan &, unsigned jobs, const std::vector<std::string> &shareArguments,
                std::atomic<std::uint64_t> &done, Tally &total) {
  std::vector<Worker> workers(jobs);
  bool ok = true;
  unsigned started = 0;
  for (; started < jobs; ++started) {
    Worker &worker = workers[started];
    if (!Start(worker, shareArguments, started, jobs)) {
      std::fprintf(stderr, "prove: cannot start worker %u (%s): %s\n", started,
                   NodeProgram().c_str(), std::strerror(errno));
      ok = false;
      break;
    }
    worker.thread = std::thread([&done, &worker] {
      char bytes[4096];
      ssize_t got;
      while ((got = read(worker.output, bytes, sizeof bytes)) != 0) {
        if (got < 0) {
          if (errno == EINTR) continue;
          break;
        }
        done += ReadShare(worker.reader, bytes, static_cast<std::size_t>(got));
      }
    });
  }
  for (unsigned j = 0; j < started; ++j) {
    Worker &worker = workers[j];
    worker.thread.join();
    close(worker.output);
    int status = 0;
    while (waitpid(worker.process, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !worker.reader.done) {
      std::fprintf(stderr, "prove: worker %u of %u stopped before its end (%s %d)\n", j, jobs,
                   WIFEXITED(status) ? "exit status" : "signal",
                   WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
      ok = false;
    }
    Merge(total, worker.reader.tally);
  }
  return ok;
}

}  // namespace roriravedev::prove
