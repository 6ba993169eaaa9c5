#pragma once

// Reading a whole file, with a failed read told apart from an empty file.

#include <QByteArray>
#include <QString>

#include <optional>

namespace orv {

/// The bytes of the file at `path`; nullopt when it cannot be opened or read.
[[nodiscard]] std::optional<QByteArray> ReadFileBytes(const QString& path);

} // namespace orv
