// How every generator writes its outputs: to a temporary beside the output, moved
// onto the output when the file is closed only where the content differs from what
// the output holds. An output a generator leaves as it was keeps its time, and Ninja,
// which looks at the outputs of a custom command again once it has run, then
// rebuilds nothing made from it: editing a comment of a data file recompiles only
// what the edit changes. The move replaces the output whole, so a generator that
// stops halfway leaves the old output (and its temporary) behind.
//
//   generated_file out(path);   // a std::ofstream on PATH.tmp
//   out << ...;                 // replaces PATH, if changed, when closed or destroyed
//   generated_file::write(path, content);
//
// A write that fails stops the generator with status 1.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

class generated_file : public std::ofstream {
  public:
    explicit generated_file(std::filesystem::path path)
        : std::ofstream(temporary_of(path), std::ios::binary), path_(std::move(path)) {
        if (!is_open()) stop("cannot write " + temporary_of(path_).string());
    }
    generated_file(const generated_file&) = delete;
    generated_file& operator=(const generated_file&) = delete;
    ~generated_file() { close(); }

    // Writes `content` to `path` unless it holds that already.
    static void write(const std::filesystem::path& path, const std::string& content) {
        generated_file out(path);
        out << content;
    }

    void close() {
        if (closed_) return;
        closed_ = true;
        const std::filesystem::path temporary = temporary_of(path_);
        std::ofstream::close();
        if (fail()) stop("cannot write " + temporary.string());
        std::error_code error;
        if (same_content(temporary, path_))
            std::filesystem::remove(temporary, error);
        else
            std::filesystem::rename(temporary, path_, error);
        if (error) stop("cannot replace " + path_.string() + ": " + error.message());
    }

  private:
    static std::filesystem::path temporary_of(std::filesystem::path path) { return path += ".tmp"; }

    static bool same_content(const std::filesystem::path& a, const std::filesystem::path& b) {
        std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
        if (!x || !y) return false;
        return std::equal(std::istreambuf_iterator<char>(x), std::istreambuf_iterator<char>(),
                          std::istreambuf_iterator<char>(y), std::istreambuf_iterator<char>());
    }

    [[noreturn]] static void stop(const std::string& message) {
        std::cerr << "generator: " << message << "\n";
        std::exit(1);
    }

    std::filesystem::path path_;
    bool closed_ = false;
};
