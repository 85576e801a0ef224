// The program's name, maker and addresses, as the about window and the
// printed heading show them.
#pragma once

namespace Programm {
inline constexpr char Name[] = "Gitterfinder";
// The version is the project's, set once in the top-level CMakeLists.txt.
inline constexpr char Version[] = "Version " WORTFANG_PROGRAMMVERSION;
inline constexpr char Hersteller[] = "Muster-Lernsoftware";
// The maker line of the about window.
inline constexpr char Herstellerzeile[] = "© Muster-Lernsoftware";
inline constexpr char Entwicklungshinweis[] = "Entwickelt von Muster-Lernsoftware für Schule und Unterricht, 2026.";
inline constexpr char WebAdresse[] = "https://www.example.org/gitterfinder";
inline constexpr char MailAdresse[] = "gitterfinder@example.org";
}
