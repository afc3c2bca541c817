#pragma once
// The rules every stored file follows, whichever module keeps it: the size
// limit, a media type and a name cleaned of anything that could turn into
// markup or a path, the data URL it is kept as, and its size as text. A
// file's bytes are never decoded here: they are only Base64 text.
#include <cstdint>
#include <string>
#include <string_view>

namespace quorbit::files {

inline constexpr std::uint64_t kMaxFileBytes = 5 * 1024 * 1024;
inline constexpr std::size_t kMaxNameChars = 200;
inline constexpr std::size_t kMaxTypeChars = 120;
inline constexpr std::string_view kUnknownType = "application/octet-stream";
inline constexpr std::string_view kTooLarge = "That file is larger than 5 MB.";
inline constexpr std::string_view kUnreadable = "That file could not be read.";

// UserError kTooLarge for a file over the limit, judged by its reported size.
void checkFileSize(std::uint64_t size);

// A type kept only as lower-case `type/subtype` of token characters (it goes
// into a data URL and may come from another device), else kUnknownType.
std::string cleanMediaType(std::string_view type);
// The type a desktop path's extension names (no lookup in the system: the
// web build has none); kUnknownType for anything else.
std::string mediaTypeForName(std::string_view name);
// Whether a browser may show the type itself: only pictures it draws in an
// <img> and PDF; everything else is only ever downloaded.
bool isViewableType(std::string_view type);

// A name as text only: its last path component, without separators or
// control characters, cut to kMaxNameChars characters; "file" when nothing
// (or "." or "..") is left.
std::string cleanFileName(std::string_view name);

// "data:{type};base64,{Base64 of bytes}" with the type cleaned.
std::string dataUrlOf(std::string_view type, std::string_view bytes);
// The Base64 after the first comma of a stored data URL; its stated type is
// never trusted.
std::string_view base64Of(std::string_view dataUrl);

// "{n} B" below 1024, "{n} KB" (rounded) below 1048576, else "{n.n} MB".
std::string sizeText(std::uint64_t bytes);

}  // namespace quorbit::files
