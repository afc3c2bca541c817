// The packaged files embedded in the host executable, Brotli-compressed: only
// the host links this (the sync server reads a folder instead).
#include <brotli/decode.h>

#include <stdexcept>

#include "host/packaged_files.hpp"

namespace quorbit {

namespace {

std::string decompressEmbedded(const EmbeddedFile& file) {
  std::string out(file.originalSize, '\0');
  size_t size = out.size();
  auto result = BrotliDecoderDecompress(file.size, file.data, &size, reinterpret_cast<uint8_t*>(out.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || size != file.originalSize) {
    throw std::runtime_error(std::string("packaged file is damaged: ") + file.path);
  }
  return out;
}

}  // namespace

PackagedFiles PackagedFiles::embedded() {
  PackagedFiles files;
  for (const auto& file : embeddedFiles()) {
    files.add(file.path, decompressEmbedded(file), {reinterpret_cast<const char*>(file.data), file.size});
  }
  if (!files.hasStartPage()) throw std::runtime_error("the packaged files have no start page");
  return files;
}

}  // namespace quorbit
