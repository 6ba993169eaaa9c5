#pragma once

// Standard output of a command as UTF-8 bytes: gathered in one buffer and handed
// on in large pieces, so that a long listing costs no string per line. Writes to
// the text stream's device when it has one (standard output), else appends the
// decoded text to the stream's string (the tests run the commands in-process).

#include <QFileDevice>
#include <QStringEncoder>
#include <QStringView>
#include <QTextStream>

#include <cstring>
#include <memory>

namespace orv::cli {

class TByteOutput {
public:
  explicit TByteOutput(QTextStream& out)
      : m_out(out)
      , m_buffer(std::make_unique_for_overwrite<char[]>(kCapacity))
  {
  }
  ~TByteOutput() { Flush(); }
  TByteOutput(const TByteOutput&) = delete;
  TByteOutput& operator=(const TByteOutput&) = delete;

  TByteOutput& operator<<(char c)
  {
    *Room(1) = c;
    ++m_used;
    return *this;
  }
  TByteOutput& operator<<(const char* ascii)
  {
    const auto size = static_cast<qsizetype>(std::strlen(ascii));
    std::memcpy(Room(size), ascii, static_cast<std::size_t>(size));
    m_used += size;
    return *this;
  }
  TByteOutput& operator<<(QStringView text)
  {
    // A UTF-16 unit takes at most three bytes (a surrogate pair four for two).
    char* at = Room(3 * text.size());
    m_used = m_utf8.appendToBuffer(at, text) - m_buffer.get();
    FlushIfFull();
    return *this;
  }
  /// Room for `count` bytes written by the caller at the returned address.
  char* Grow(qsizetype count)
  {
    char* at = Room(count);
    m_used += count;
    return at;
  }
  void FlushIfFull()
  {
    if (m_used >= kChunk)
      Flush();
  }
  void Flush()
  {
    if (m_used == 0)
      return;
    if (QIODevice* device = m_out.device()) {
      m_out.flush(); // whatever was written through the stream comes first
      device->write(m_buffer.get(), m_used);
      if (auto* file = qobject_cast<QFileDevice*>(device))
        file->flush();
    } else {
      m_out << QString::fromUtf8(m_buffer.get(), m_used);
    }
    m_used = 0;
  }

private:
  static constexpr qsizetype kChunk = 64 * 1024;
  // A piece is handed on once it reaches kChunk, so a piece of up to the rest
  // fits after it; a longer one is handed on by itself.
  static constexpr qsizetype kCapacity = 2 * kChunk;

  /// Room for `count` more bytes at the end of the buffer, handing on what it holds
  /// first when they would not fit (a text never straddles two pieces).
  char* Room(qsizetype count)
  {
    if (m_used + count > m_capacity) {
      Flush();
      if (count > m_capacity) {
        m_buffer = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(count));
        m_capacity = count;
      }
    }
    return m_buffer.get() + m_used;
  }

  QTextStream& m_out;
  std::unique_ptr<char[]> m_buffer;
  qsizetype m_capacity = kCapacity;
  qsizetype m_used = 0;
  QStringEncoder m_utf8{QStringEncoder::Utf8};
};

} // namespace orv::cli
