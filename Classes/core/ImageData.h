#pragma once

#include "engine/Texture.h"

/// The picture in a file's bytes: PNG, JPEG or the first frame of a GIF. Nothing for other bytes, a broken picture or
/// one larger than the decoders take.
std::optional<engine::Image> DecodeImageData(std::string_view bytes);
/// The same for a file, by an absolute path or a resource name.
std::optional<engine::Image> LoadImageFile(const std::string& path);

/// The picture in a web reply: PNG, JPEG or the first frame of a GIF. Null for anything else, such as an error page.
std::shared_ptr<const engine::Texture> CreatewithImageData(std::string_view bytes);

/// Decodes a frame of a GIF from untrusted bytes, at the size of the file's logical screen. The frame's pixels are
/// opaque; the screen around a smaller frame is transparent.
std::optional<engine::Image> DecodeMemoryGIF(std::string_view bytes, int frameIndex);
