#pragma once

// Standard output of a command as UTF-8 bytes: gathered in one buffer and handed
// on in large pieces, so that a long listing costs no string per line. Writes to
// the text stream's device when it has one (standard output), else appends the
// decoded text to the stream's string (the tests run the commands in-process).

#include <QByteArray>
#include <QFileDevice>
#include <QStringEncoder>
#include <QStringView>
#include <QTextStream>

namespace orv::cli {

class TByteOutput {
public:
  explicit TByteOutput(QTextStream& out)
      : m_out(out)
  {
    m_buffer.reserve(kChunk + kChunk / 4);
  }
  ~TByteOutput() { Flush(); }
  TByteOutput(const TByteOutput&) = delete;
  TByteOutput& operator=(const TByteOutput&) = delete;

  TByteOutput& operator<<(char c)
  {
    m_buffer.append(c);
    return *this;
  }
  TByteOutput& operator<<(const char* ascii)
  {
    m_buffer.append(ascii);
    return *this;
  }
  TByteOutput& operator<<(QStringView text)
  {
    const qsizetype used = m_buffer.size();
    m_buffer.resize(used + m_utf8.requiredSpace(text.size()));
    char* end = m_utf8.appendToBuffer(m_buffer.data() + used, text);
    m_buffer.truncate(end - m_buffer.constData());
    FlushIfFull();
    return *this;
  }
  /// Room for `count` bytes written by the caller at the returned address.
  char* Grow(qsizetype count)
  {
    const qsizetype used = m_buffer.size();
    m_buffer.resize(used + count);
    return m_buffer.data() + used;
  }
  void FlushIfFull()
  {
    if (m_buffer.size() >= kChunk)
      Flush();
  }
  void Flush()
  {
    if (m_buffer.isEmpty())
      return;
    if (QIODevice* device = m_out.device()) {
      m_out.flush(); // whatever was written through the stream comes first
      device->write(m_buffer);
      if (auto* file = qobject_cast<QFileDevice*>(device))
        file->flush();
    } else {
      m_out << QString::fromUtf8(m_buffer);
    }
    m_buffer.resize(0); // keeps the room for the next piece
  }

private:
  static constexpr qsizetype kChunk = 64 * 1024;
  QTextStream& m_out;
  QByteArray m_buffer;
  QStringEncoder m_utf8{QStringEncoder::Utf8};
};

} // namespace orv::cli
