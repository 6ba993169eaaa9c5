// The process floor of the command-line benchmarks: the least a Qt Core program
// does to print one line (load Qt Core, make the application object, write a
// line through a text stream, exit). orvanta-cli is measured against it.

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
  QCoreApplication app(argc, argv);
  QTextStream(stdout) << "2026-01-01\t1\tNew Year's Day\n";
  return 0;
}
