#pragma once
// Exact unsigned whole numbers of up to 1024 bits: wide enough for a single times the powers of
// ten that its sixteen digits need, and for the powers of five behind every power of ten that a
// double can hold. Usable in constant expressions, so that tables are built by the compiler.
#include <array>
#include <cstdint>

class BigUnsigned {
 public:
  constexpr explicit BigUnsigned(std::uint64_t value) {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
  }

  constexpr void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0 && size_ < limb_count) limbs_[size_++] = static_cast<std::uint32_t>(carry);
  }

  constexpr void add(std::uint64_t addend) {
    std::uint64_t carry = addend;
    for (int i = 0; carry != 0 && i < limb_count; ++i) {
      const std::uint64_t sum = limbs_[i] + (carry & 0xFFFFFFFFu);
      limbs_[i] = static_cast<std::uint32_t>(sum);
      carry = (carry >> 32) + (sum >> 32);
      if (i >= size_) size_ = i + 1;
    }
  }

  // Divides, dropping the remainder.
  constexpr void divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      const std::uint64_t part = (remainder << 32) | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(part / divisor);
      remainder = part % divisor;
    }
  }

  constexpr void shift_left(int bits) {
    const int limb_shift = bits / 32;
    const int bit_shift = bits % 32;
    size_ = size_ + limb_shift + 1 < limb_count ? size_ + limb_shift + 1 : limb_count;
    for (int i = size_ - 1; i >= 0; --i) {
      const int from = i - limb_shift;
      std::uint32_t limb = from >= 0 ? limbs_[from] << bit_shift : 0;
      if (bit_shift != 0 && from >= 1) limb |= limbs_[from - 1] >> (32 - bit_shift);
      limbs_[i] = limb;
    }
  }

  // Shifts right, dropping the bits shifted out.
  constexpr void shift_right(int bits) {
    const int limb_shift = bits / 32;
    const int bit_shift = bits % 32;
    for (int i = 0; i < size_; ++i) {
      const int from = i + limb_shift;
      std::uint32_t limb = from < size_ ? limbs_[from] >> bit_shift : 0;
      if (bit_shift != 0 && from + 1 < size_) limb |= limbs_[from + 1] << (32 - bit_shift);
      limbs_[i] = limb;
    }
  }

  // Number of bits up to and including the highest one; 0 for zero.
  constexpr int bit_length() const {
    for (int i = size_ - 1; i >= 0; --i) {
      if (limbs_[i] == 0) continue;
      int length = 32 * i;
      for (std::uint32_t limb = limbs_[i]; limb != 0; limb >>= 1) ++length;
      return length;
    }
    return 0;
  }

  constexpr bool bit(int position) const {
    if (position < 0) return false;
    return (limb_at(position / 32) >> (position % 32)) & 1u;
  }

  constexpr bool any_bit_below(int position) const {
    for (int i = 0; i < position / 32; ++i) {
      if (limb_at(i) != 0) return true;
    }
    return position % 32 != 0 && (limb_at(position / 32) << (32 - position % 32)) != 0;
  }

  // The 64 bits from the given position upwards.
  constexpr std::uint64_t bits_from(int position) const {
    const int low = position / 32;
    const int offset = position % 32;
    const std::uint64_t window = limb_at(low) | std::uint64_t{limb_at(low + 1)} << 32;
    if (offset == 0) return window;
    return window >> offset | std::uint64_t{limb_at(low + 2)} << (64 - offset);
  }

 private:
  static constexpr int limb_count = 32;
  // Limbs from size_ upwards are zero.
  constexpr std::uint32_t limb_at(int i) const { return i < size_ ? limbs_[i] : 0; }
  std::array<std::uint32_t, limb_count> limbs_{};
  int size_ = 2;
};
