#!/usr/bin/env python3
"""Writes the manual page of orvanta-cli from its own --help text, so the two never
disagree:  make-manpage.py ORVANTA-CLI VERSION OUT.1"""
import subprocess
import sys


def roff(text):
    # Backslashes and leading dots or quotes would be taken as roff requests.
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


def main():
    cli, version, out = sys.argv[1:4]
    help_text = subprocess.run([cli, "--help"], check=True, capture_output=True, text=True).stdout
    lines = help_text.splitlines()
    page = [
        '.TH ORVANTA\\-CLI 1 "" "Orvanta %s" "User Commands"' % version,
        ".SH NAME",
        "orvanta\\-cli \\- the Orvanta year calendar's date engine on the command line",
        ".SH SYNOPSIS",
        ".B orvanta\\-cli",
        ".I COMMAND",
        "[\\fIARGUMENTS\\fR]",
        ".SH DESCRIPTION",
        "Lists the events of date-set files (.cdt, .pdt, .edt) day by day, checks set files,",
        "counts the days of a range as the status bar of Orvanta does, prints month blocks and",
        "exports the events of a period as an iCalendar file; with orvanta\\-export beside it, also",
        "the calendar of a year as a PNG picture or a PDF wall calendar.",
        ".SH COMMANDS",
        ".nf",
    ]
    # The command list as --help prints it, kept in its columns.
    started = False
    for line in lines:
        if line.startswith("Commands:"):
            started = True
            continue
        if started:
            page.append(roff(line))
    page += [
        ".fi",
        ".SH EXIT STATUS",
        "0 on success; 1 when the command ran but found problems (a set named with \\-\\-sets that",
        "could not be read, the faults check\\-set reports); 2 for a wrong argument, an unreadable",
        "settings file or an output file that cannot be written.",
        ".SH FILES",
        "The shipped date sets are in \\fI/usr/share/orvanta/Dates\\fR; the program's own settings in",
        "\\fI~/.config/orvanta/orvanta.ini\\fR and the user's sets in \\fI~/.local/share/orvanta/Dates\\fR.",
        ".SH SEE ALSO",
        ".BR orvanta (1)",
        "",
    ]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(page))


if __name__ == "__main__":
    main()
