// Saves one personal set over and over until it is killed: each round loads the
// file, flips its first personal event between "version A" and "version B" and
// writes it back, reporting on stdout when it
// starts saving and when the round is done. The crash test
// kills it at random moments and checks the file on disk each time.

#include "engine/setlines.h"

#include <cstdio>

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SET-FILE\n", argv[0]);
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  for (long round = 1;; ++round) {
    auto set = orv::LoadSetLines(path, orv::TSetType::Personal);
    if (!set) {
      std::fprintf(stderr, "cannot read %s\n", argv[1]);
      return 1;
    }
    orv::TSetSection* personal = set->SectionOfKind(orv::ekPersonalEvent);
    if (!personal || personal->lines.size() < 2)
      return 1;
    QString& line = personal->lines[1];
    line = line.endsWith(QStringLiteral("version A"))
               ? line.replace(QStringLiteral("version A"), QStringLiteral("version B"))
               : line.replace(QStringLiteral("version B"), QStringLiteral("version A"));
    std::printf("saving\n");
    std::fflush(stdout);
    if (orv::SaveSetLines(*set) != orv::TSaveResult::Saved)
      return 1;
    std::printf("saved %ld\n", round);
    std::fflush(stdout);
  }
}
