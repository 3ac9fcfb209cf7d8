/*
 * Turns the bytes of an X window dump into 0xRRGGBB pixels. read_xwd decodes the fixed header word
 * by word, turns down forms it cannot read, then builds each pixel in the byte order the header
 * gives and moves its three masked colours to fixed places. The colour map is stepped over, not
 * used.
 */
#include "xwd_image.h"

#include <bit>

namespace {

// The header is 25 big-endian 32-bit fields, then the window name, then the colour map.
enum Field {
  // The order is the layout: a name's value is its index in the header, so colour_count is 19 and
  // lies at byte 76.
  header_size,
  file_version,
  pixmap_format,
  pixmap_depth,
  pixmap_width,
  pixmap_height,
  x_offset,
  byte_order,
  bitmap_unit,
  bitmap_bit_order,
  bitmap_pad,
  bits_per_pixel,
  bytes_per_line,
  visual_class,
  red_mask,
  green_mask,
  blue_mask,
  bits_per_rgb,
  colormap_entries,
  colour_count,
  field_count = 25
};
constexpr std::uint32_t z_pixmap = 2;
constexpr std::size_t colour_entry_size = 12;

std::uint32_t big_endian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Moves the masked bits down to bit 0 and keeps eight of them: pixel 0x123456 with mask 0xFF00
// gives 0x34. A zero mask leaves first, because its shift would be 32, the full width of the
// value.
std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  return ((pixel & mask) >> std::countr_zero(mask)) & 0xFF;
}

}  // namespace

std::optional<Screenshot> read_xwd(std::string_view dump) {
  if (dump.size() < field_count * 4) return std::nullopt;
  std::uint32_t header[field_count];
  for (std::size_t i = 0; i < field_count; ++i) header[i] = big_endian(dump, i * 4);
  const std::uint32_t bits = header[bits_per_pixel];
  if (header[file_version] != 7 || header[pixmap_format] != z_pixmap || (bits != 24 && bits != 32))
    return std::nullopt;
  const std::size_t bytes_per_pixel = bits / 8;
  const std::size_t data = header[header_size] + header[colour_count] * colour_entry_size;
  const std::size_t stride = header[bytes_per_line];
  Screenshot shot;
  shot.width = static_cast<int>(header[pixmap_width]);
  shot.height = static_cast<int>(header[pixmap_height]);
  if (dump.size() < data + stride * static_cast<std::size_t>(shot.height)) return std::nullopt;
  shot.pixels.reserve(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height));
  const bool most_significant_first = header[byte_order] == 1;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const std::size_t at = data + static_cast<std::size_t>(y) * stride +
                             static_cast<std::size_t>(x) * bytes_per_pixel;
      std::uint32_t pixel = 0;
      for (std::size_t i = 0; i < bytes_per_pixel; ++i) {
        const std::uint32_t byte = static_cast<unsigned char>(dump[at + i]);
        // For three bytes the shifts run 16, 8, 0 or, least significant first, 0, 8, 16.
        pixel |= most_significant_first ? byte << (8 * (bytes_per_pixel - 1 - i)) : byte << (8 * i);
      }
      shot.pixels.push_back(channel(pixel, header[red_mask]) << 16 |
                            channel(pixel, header[green_mask]) << 8 |
                            channel(pixel, header[blue_mask]));
    }
  }
  return shot;
}
