// quorbit-view-types <file.ts>: writes the TypeScript types of every view
// answer the modules of this build declare. The build runs it before the
// front end's type check; the file is rewritten only when its text changes,
// so an unchanged contract does not rebuild the front end.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/app.hpp"
#include "core/views/typescript.hpp"

namespace {

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quorbit-view-types <output.ts>\n";
    return 2;
  }
  try {
    // The data folder stays empty: the session keeps its database in memory.
    quorbit::App app({});
    const auto& router = app.router();
    const quorbit::views::Answers answers(router.declared().begin(), router.declared().end());
    for (const auto& [method, shape] : answers) {
      if (!router.has(method)) {
        std::cerr << "quorbit-view-types: " << method << " declares an answer shape but no module registers it\n";
        return 1;
      }
    }
    const std::string text = quorbit::views::typescriptFor(answers);
    const std::filesystem::path out = argv[1];
    if (contents(out) == text) return 0;
    std::filesystem::create_directories(out.parent_path());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) {
      std::cerr << "quorbit-view-types: cannot write " << out << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "quorbit-view-types: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
