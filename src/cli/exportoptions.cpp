#include "cli/exportoptions.h"

#include "cli/exportlist.h"

namespace orv::cli {
namespace {

bool IsKnownFormat(const QString& format)
{
  static const QStringList kFormats{"xlsx", "rtf", "txt", "png", "pdf", "ics"};
  return kFormats.contains(format);
}

/// --scale: whole device pixel ratios a screen has.
constexpr int kMaxScale = 4;

} // namespace

bool IsGuiExportFormat(const QString& format)
{
  return format == QLatin1String("png") || format == QLatin1String("pdf") || format == QLatin1String("xlsx");
}

std::optional<TExportOptions> ParseExportOptions(const QStringList& args, QString& error)
{
  TExportOptions o;
  QString scale;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    const TTaken taken = TakeSetOption(args, i, o.sets, error);
    if (taken == TTaken::Wrong)
      return std::nullopt;
    if (taken == TTaken::Yes)
      continue;
    std::optional<TDateTime>* date = arg == QLatin1String("--from")    ? &o.from
                                     : arg == QLatin1String("--to")    ? &o.to
                                     : arg == QLatin1String("--today") ? &o.today
                                                                       : nullptr;
    QString* text = arg == QLatin1String("--format")     ? &o.format
                    : arg == QLatin1String("--out")      ? &o.out
                    : arg == QLatin1String("--page")     ? &o.page
                    : arg == QLatin1String("--scale")    ? &scale
                    : arg == QLatin1String("--encoding") ? &o.encoding
                                                         : nullptr;
    if (date) {
      *date = TakeDate(args, i, error);
      if (!*date)
        return std::nullopt;
    } else if (text) {
      const auto value = TakeValue(args, i, error);
      if (!value)
        return std::nullopt;
      *text = *value;
    } else if (arg == QLatin1String("--plugin")) {
      const auto file = TakeValue(args, i, error);
      if (!file)
        return std::nullopt;
      o.sets.plugins << *file;
    } else {
      error = QStringLiteral("unknown argument \"%1\"").arg(arg);
      return std::nullopt;
    }
  }
  if (o.format.isEmpty()) {
    error = QStringLiteral("--format is needed (xlsx, rtf, txt, png, pdf or ics)");
    return std::nullopt;
  }
  if (!IsKnownFormat(o.format)) {
    error = QStringLiteral("--format takes xlsx, rtf, txt, png, pdf or ics, not \"%1\"").arg(o.format);
    return std::nullopt;
  }
  if (!o.encoding.isEmpty() && (o.format != QLatin1String("txt") || !TextFormatOfEncoding(o.encoding))) {
    error = QStringLiteral("--encoding takes ansi or utf8, with --format txt only");
    return std::nullopt;
  }
  o.page = o.page.toUpper();
  if (o.page != QLatin1String("A4") && o.page != QLatin1String("A3")) {
    error = QStringLiteral("--page takes A4 or A3, not \"%1\"").arg(o.page);
    return std::nullopt;
  }
  if (!scale.isEmpty()) {
    bool ok = false;
    o.scale = scale.toInt(&ok);
    if (!ok || o.scale < 1 || o.scale > kMaxScale) {
      error = QStringLiteral("--scale takes 1 to %1, not \"%2\"").arg(kMaxScale).arg(scale);
      return std::nullopt;
    }
  }
  if (o.out.isEmpty()) {
    error = QStringLiteral("--out FILE is needed");
    return std::nullopt;
  }
  if (!CheckSetOptions(o.sets, error))
    return std::nullopt;
  return o;
}

} // namespace orv::cli
