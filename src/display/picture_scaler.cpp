#include "display/picture_scaler.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr std::uint32_t full_share = 65536;
constexpr int channels = 4;

// A block of fixed length is what the compiler turns into vector instructions; the window's
// picture, 4 pixels wide at a time, leaves no values after the last block.
constexpr std::size_t block = 16;

void narrow_row(const std::uint16_t* __restrict wide, std::uint8_t* __restrict row,
                std::size_t values) {
  const std::size_t blocks = values / block * block;
  for (std::size_t i = 0; i < blocks; i += block)
    for (std::size_t k = 0; k < block; ++k)
      row[i + k] = static_cast<std::uint8_t>((wide[i + k] + 128u) >> 8);
  for (std::size_t i = blocks; i < values; ++i)
    row[i] = static_cast<std::uint8_t>((wide[i] + 128u) >> 8);
}

void blend_rows(const std::uint16_t* __restrict upper, const std::uint16_t* __restrict lower,
                std::uint32_t share, std::uint8_t* __restrict row, std::size_t values) {
  const auto keep = static_cast<std::uint16_t>(full_share - share);
  const auto take = static_cast<std::uint16_t>(share);
  // The largest sum, 0xFF00 * 65536 and the rounding, fits in 32 bits.
  const auto blend = [keep, take](std::uint16_t above, std::uint16_t below) {
    return static_cast<std::uint8_t>(
        (std::uint32_t{above} * keep + std::uint32_t{below} * take + (1u << 23)) >> 24);
  };
  const std::size_t blocks = values / block * block;
  for (std::size_t i = 0; i < blocks; i += block)
    for (std::size_t k = 0; k < block; ++k) row[i + k] = blend(upper[i + k], lower[i + k]);
  for (std::size_t i = blocks; i < values; ++i) row[i] = blend(upper[i], lower[i]);
}

// A pixel's four bytes, two to a 64-bit word of 32-bit lanes: two channels blend in one
// multiply each, with no carry from one lane into the next.
struct Lanes {
  std::uint64_t even;
  std::uint64_t odd;
};

Lanes lanes_of(std::uint32_t pixel) {
  std::uint8_t bytes[channels];
  std::memcpy(bytes, &pixel, channels);
  return {bytes[0] | std::uint64_t{bytes[2]} << 32, bytes[1] | std::uint64_t{bytes[3]} << 32};
}

}  // namespace

// Positions are sampled at pixel centres of the page repeated by the whole factor, as a linear
// texture filter samples them, and never beyond its edges.
std::vector<PictureScaler::Blend> PictureScaler::blends_along(int page_extent,
                                                              int repeated_extent,
                                                              int picture_extent) {
  const int factor = repeated_extent / page_extent;
  const std::int64_t repeated = repeated_extent;
  const std::int64_t denominator = 2 * std::int64_t{picture_extent};
  std::vector<Blend> blends;
  blends.reserve(static_cast<std::size_t>(picture_extent));
  for (int position = 0; position < picture_extent; ++position) {
    // The sample's centre in repeated pixels is numerator / denominator.
    const std::int64_t numerator = (2 * std::int64_t{position} + 1) * repeated - picture_extent;
    std::int64_t below = 0;
    std::uint32_t share = 0;
    if (numerator > 0) {
      below = numerator / denominator;
      const std::int64_t rest = numerator % denominator;
      share = static_cast<std::uint32_t>((rest * full_share + denominator / 2) / denominator);
    }
    if (below >= repeated - 1) {
      below = repeated - 1;
      share = 0;
    }
    const auto first = static_cast<std::int16_t>(below / factor);
    const auto second = static_cast<std::int16_t>(std::min(below + 1, repeated - 1) / factor);
    blends.push_back({first, second, first == second ? 0 : share});
  }
  return blends;
}

void PictureScaler::set_size(Size picture) {
  if (picture == size_) return;
  size_ = picture;
  // The CPU has no texture's limit to the factors.
  const Size repeated = crisp_scaled_size({0, 0, picture.width, picture.height}, {INT_MAX, INT_MAX});
  across_ = blends_along(screen_width, repeated.width, picture.width);
  down_ = blends_along(screen_height, repeated.height, picture.height);
  // Every row is taken again at the new size before it is used.
  wide_rows_.resize(static_cast<std::size_t>(screen_height) *
                    static_cast<std::size_t>(picture.width) * channels);
}

void PictureScaler::take_page_rows(const std::uint32_t* page_pixels, RowSpan rows) {
  const auto width = static_cast<std::size_t>(size_.width);
  // Each lane is at most 0xFF * 65536 and the rounding; kept with 8 bits below the channel's.
  constexpr std::uint64_t rounding = 128 | std::uint64_t{128} << 32;
  for (int y = std::max<int>(rows.first, 0); y < std::min<int>(rows.end, screen_height); ++y) {
    const std::uint32_t* source = page_pixels + y * screen_width;
    std::uint16_t* wide = wide_rows_.data() + static_cast<std::size_t>(y) * width * channels;
    for (std::size_t x = 0; x < width; ++x) {
      const Blend& blend = across_[x];
      std::uint16_t* out = wide + x * channels;
      // A position that blends nothing takes the pixel's channels as they are.
      if (blend.share == 0) {
        std::uint8_t bytes[channels];
        std::memcpy(bytes, &source[blend.first], channels);
        for (int c = 0; c < channels; ++c) out[c] = static_cast<std::uint16_t>(bytes[c] << 8);
        continue;
      }
      const Lanes left = lanes_of(source[blend.first]);
      const Lanes right = lanes_of(source[blend.second]);
      const std::uint32_t keep = full_share - blend.share;
      const std::uint64_t even = left.even * keep + right.even * blend.share + rounding;
      const std::uint64_t odd = left.odd * keep + right.odd * blend.share + rounding;
      out[0] = static_cast<std::uint16_t>(even >> 8);
      out[1] = static_cast<std::uint16_t>(odd >> 8);
      out[2] = static_cast<std::uint16_t>(even >> 40);
      out[3] = static_cast<std::uint16_t>(odd >> 40);
    }
  }
}

RowSpan PictureScaler::picture_rows_of(RowSpan page_rows) const {
  // A picture row reaches down to the page row below it, so the blends run in order.
  const auto reaches = [page_rows](const Blend& blend) {
    return blend.second >= page_rows.first && blend.first < page_rows.end;
  };
  const auto first = std::find_if(down_.begin(), down_.end(), reaches);
  if (page_rows.first >= page_rows.end || first == down_.end()) return {0, 0};
  const auto last = std::find_if(down_.rbegin(), down_.rend(), reaches);
  return {static_cast<std::int16_t>(first - down_.begin()),
          static_cast<std::int16_t>(down_.rend() - last)};
}

void PictureScaler::write_picture_rows(RowSpan picture_rows, std::uint8_t* pixels,
                                       int pitch) const {
  const auto values = static_cast<std::size_t>(size_.width) * channels;
  const int first = std::max<int>(picture_rows.first, 0);
  for (int y = first; y < std::min<int>(picture_rows.end, size_.height); ++y) {
    const Blend& blend = down_[static_cast<std::size_t>(y)];
    std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    // A page row repeated down: the row above, just written, is this one.
    const Blend& above = down_[static_cast<std::size_t>(std::max(y - 1, 0))];
    if (y > first && blend.first == above.first && blend.second == above.second &&
        blend.share == above.share) {
      std::memcpy(row, row - pitch, values);
      continue;
    }
    const std::uint16_t* upper = wide_rows_.data() + static_cast<std::size_t>(blend.first) * values;
    if (blend.share == 0) {
      narrow_row(upper, row, values);
    } else {
      blend_rows(upper, wide_rows_.data() + static_cast<std::size_t>(blend.second) * values,
                 blend.share, row, values);
    }
  }
}
