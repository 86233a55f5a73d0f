/*
 * Binds the gettext domain to the program's catalogs and lets a scoped object switch the message
 * locale to the user's while Tr looks texts up.
 */
#include "language/help_language.h"

#include <libintl.h>
#include <locale.h>
#include <sys/stat.h>

#include <string>

#include "language/program_folder.h"

namespace mozaikan {
namespace {

constexpr char kDomain[] = "mozaikan";

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

void FindHelpCatalogs(const char* catalogsFromProgram) {
  const std::string program = ProgramFolder();
  // With no known program folder the domain keeps libintl's default catalog folder.
  if (!program.empty()) {
    const std::string beside = program + "locale";
    bindtextdomain(kDomain,
                   IsFolder(beside) ? beside.c_str() : (program + catalogsFromProgram).c_str());
  }
  bind_textdomain_codeset(kDomain, "UTF-8");
}

// Passing nullptr only queries the current locale; "" then takes it from the environment.
UsersLanguage::UsersLanguage() : before_(setlocale(LC_MESSAGES, nullptr)) {
  setlocale(LC_MESSAGES, "");
}

UsersLanguage::~UsersLanguage() { setlocale(LC_MESSAGES, before_.c_str()); }

const char* Tr(const char* english) { return dgettext(kDomain, english); }

}  // namespace mozaikan
