#pragma once

// The arguments of `export`, shared by orvanta-cli (which writes the text formats
// itself) and orvanta-export (the formats that need Qt Gui: png, pdf, xlsx), so
// both accept and refuse exactly the same command lines.

#include "cli/setsource.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orv::cli {

struct TExportOptions {
  TSetOptions sets;
  std::optional<TDateTime> from, to, today;
  QString format;
  QString out;
  QString page = QStringLiteral("A4"); // --page A4|A3: the paper of a pdf
  int scale = 1;                       // --scale 1-4: device pixels per pixel of a png
  QString encoding;                    // --encoding utf8|ansi: of a txt; empty = utf8
};

/// Parses the arguments of `export` (without the command name); on a mistake
/// returns nullopt with the reason in `error`.
[[nodiscard]] std::optional<TExportOptions> ParseExportOptions(const QStringList& args, QString& error);

/// The formats orvanta-export writes: they paint with Qt Gui, which orvanta-cli
/// does not link (its start-up stays that of a Qt Core process).
[[nodiscard]] bool IsGuiExportFormat(const QString& format);

/// The name of the executable that writes the Gui formats, beside orvanta-cli.
inline constexpr char kExportToolName[] = "orvanta-export";

} // namespace orv::cli
