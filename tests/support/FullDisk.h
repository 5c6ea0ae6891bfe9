#pragma once

#include <sys/resource.h>

#include <csignal>
#include <functional>

/// Runs `action` with files limited to `bytes`, so that writing past that fails as it does on a full disk.
inline void OnAFullDisk(rlim_t bytes, const std::function<void()>& action) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{bytes, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    action();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
}
