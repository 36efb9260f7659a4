// SPDX-License-Identifier: MIT
// morvello: the window program. It takes no argument in ordinary use; for
// documentation, `morvello --capture FICHIER` shows the window, saves an
// image of it once it has computed its first form, and exits;
// `--capture-tableau FICHIER` does the same with the table window open,
// both windows side by side in one image. A capture that cannot be written
// says why and ends with status 1.
#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QIODevice>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "window/UFichier.h"
#include "window/UPrinc.h"

#ifndef MORVELLO_VERSION
#define MORVELLO_VERSION "?"
#endif

namespace {

constexpr int SortieAffichage = 1;
constexpr int SortieInvalide = 2;
constexpr int AttenteCaptureMs = 3000;

const char* Programme = "morvello";

void Aide() {
  std::printf(
      "Usage : %s [--capture FICHIER | --capture-tableau FICHIER]\n"
      "Ouvre la fenêtre de Morvello : tapez un verbe à l'infinitif, choisissez la personne,\n"
      "le temps, le mode et la voix ; la forme s'affiche aussitôt. F2 ouvre le tableau de\n"
      "conjugaison, qui suit la fenêtre. Échap ferme la fenêtre.\n"
      "\n"
      "  --capture FICHIER          enregistre une image de la fenêtre (PNG) puis quitte\n"
      "  --capture-tableau FICHIER  de même, avec le tableau ouvert à côté\n"
      "  -h, --help                 affiche cette aide\n"
      "      --version              affiche la version\n"
      "\n"
      "Pour conjuguer dans un terminal : flechir --help\n",
      Programme);
}

void ConseilAffichage() {
  std::fprintf(stderr,
               "Lancez-le dans une session de bureau (X11 ou Wayland), par ssh -X, ou sur un\n"
               "écran virtuel : xvfb-run %s (paquet xvfb).\n"
               "Sans rien afficher (tests) : QT_QPA_PLATFORM=offscreen %s\n"
               "Pour conjuguer dans un terminal : flechir --help\n",
               Programme, Programme);
}

// Whether the user named a display or a Qt platform, in the environment or
// with Qt's own -platform and -display options.
bool AffichageDesigne(int argc, char** argv) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* valeur = std::getenv(variable);
    if (valeur != nullptr && *valeur != '\0') return true;
  }
  for (int i = 1; i < argc; ++i) {
    std::string_view option = argv[i];
    if (option.starts_with("--")) option.remove_prefix(1);
    if (option == "-platform" || option == "-display") return true;
  }
  return false;
}

QtMessageHandler GestionnairePrecedent = nullptr;

// While Qt connects to the display: a display that cannot be reached ends
// the program with a message and status 1 rather than an abort.
void GestionnaireDemarrage(QtMsgType type, const QMessageLogContext& contexte,
                           const QString& message) {
  if (type != QtFatalMsg) {
    if (GestionnairePrecedent != nullptr) GestionnairePrecedent(type, contexte, message);
    return;
  }
  std::fprintf(stderr, "%s\n%s : impossible d'ouvrir l'affichage graphique.\n",
               message.toLocal8Bit().constData(), Programme);
  ConseilAffichage();
  std::fflush(stderr);
  std::_Exit(SortieAffichage);
}

// Waits until `pret` holds, or for the time limit: a display may never
// activate a window.
void Attend(const std::function<bool()>& pret) {
  QEventLoop boucle;
  QTimer verification;
  QObject::connect(&verification, &QTimer::timeout, &boucle, [&] {
    if (pret()) boucle.quit();
  });
  verification.start(20);
  QTimer::singleShot(AttenteCaptureMs, &boucle, &QEventLoop::quit);
  boucle.exec();
  QCoreApplication::processEvents();
}

// The main window on the left and the table window on the right, their tops
// level, on a neutral background.
QPixmap CoteACote(const QPixmap& gauche, const QPixmap& droite) {
  constexpr int Marge = 12;
  QPixmap image(Marge * 3 + gauche.width() + droite.width(),
                Marge * 2 + std::max(gauche.height(), droite.height()));
  image.fill(QColor(96, 104, 112));
  QPainter peintre(&image);
  peintre.drawPixmap(Marge, Marge, gauche);
  peintre.drawPixmap(Marge * 2 + gauche.width(), Marge, droite);
  return image;
}

int Capture(morvello::TFPrinc& fenetre, const QString& fichier, bool tableau) {
  fenetre.show();
  fenetre.activateWindow();
  // The first form comes with the first activation.
  Attend([&] { return fenetre.isActiveWindow(); });
  QPixmap image = fenetre.grab();
  if (tableau) {
    // As a user opens it: the button, which hands the request over first.
    auto* table = fenetre.findChild<QWidget*>(QStringLiteral("FTableau"));
    fenetre.findChild<QPushButton*>(QStringLiteral("BoutonTableau"))->click();
    // It leaves the keyboard to the main window, which stays active.
    Attend([&] { return table->isVisible() && fenetre.isActiveWindow(); });
    image = CoteACote(image, table->grab());
  }
  QString erreur;
  if (!morvello::EcritFichier(
          fichier, [&](QIODevice& sortie) { return image.save(&sortie, "PNG"); }, &erreur)) {
    std::fprintf(stderr, "%s : impossible d'enregistrer l'image « %s » : %s.\n", Programme,
                 fichier.toLocal8Bit().constData(), erreur.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}

// The program's options: -h/--help, --version, --capture FICHIER and
// --capture-tableau FICHIER (or --capture=FICHIER). Their help is Aide's.
void DeclareOptions(QCommandLineParser& parseur) {
  parseur.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
  parseur.addOption(QCommandLineOption(QStringLiteral("version")));
  for (const char* nom : {"capture", "capture-tableau"}) {
    parseur.addOption(QCommandLineOption(QString::fromLatin1(nom), {}, QStringLiteral("FICHIER")));
  }
}

// --help and --version, which need no display and win over any other
// argument: true when one was asked for, with the exit status in `code`.
bool OptionSansAffichage(int argc, char** argv, int* code) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parseur;
  DeclareOptions(parseur);
  parseur.parse(arguments);
  for (const QString& nom : parseur.optionNames()) {
    if (nom == QLatin1String("h") || nom == QLatin1String("help")) {
      Aide();
    } else if (nom == QLatin1String("version")) {
      std::printf("morvello %s\n", MORVELLO_VERSION);
    } else {
      continue;
    }
    *code = std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    if (*code != 0) std::fprintf(stderr, "%s : écriture impossible sur la sortie.\n", Programme);
    return true;
  }
  return false;
}

// The argument that `parseur` refused in `arguments`, as typed: an unknown
// option, an option without its file, or any other word.
QString Refuse(const QCommandLineParser& parseur, const QStringList& arguments) {
  if (!parseur.unknownOptionNames().isEmpty()) {
    const QString nom = parseur.unknownOptionNames().first();
    const QString longue = QStringLiteral("--") + nom;
    for (const QString& a : arguments.mid(1)) {
      if (a == longue || a.startsWith(longue + '=')) return a;
      if (nom.size() == 1 && a.startsWith('-') && !a.startsWith(longue) && a.contains(nom))
        return a;
    }
    return nom.size() == 1 ? QStringLiteral("-") + nom : longue;
  }
  if (!parseur.positionalArguments().isEmpty()) return parseur.positionalArguments().first();
  return arguments.last();  // an option without its file, at the end
}

// The file named by --capture or --capture-tableau (the last one given),
// once Qt has taken its own options out of the arguments; false after a
// message on any other argument.
bool LitCapture(QString* capture, bool* tableau) {
  const QStringList arguments = QCoreApplication::arguments();
  QCommandLineParser parseur;
  DeclareOptions(parseur);
  const bool lu = parseur.parse(arguments);
  QString refuse;
  if (!lu || !parseur.positionalArguments().isEmpty()) refuse = Refuse(parseur, arguments);
  for (const QString& nom : parseur.optionNames()) {
    *tableau = nom == QLatin1String("capture-tableau");
    *capture = parseur.value(nom);
    if (capture->isEmpty() && refuse.isEmpty()) refuse = QStringLiteral("--") + nom + '=';
  }
  if (refuse.isEmpty()) return true;
  std::fprintf(stderr, "%s : argument inattendu « %s ».\nEssayez « %s --help ».\n", Programme,
               refuse.toLocal8Bit().constData(), Programme);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 0 && argv[0] != nullptr && *argv[0] != '\0') Programme = argv[0];
  if (int code = 0; OptionSansAffichage(argc, argv, &code)) return code;
  if (!AffichageDesigne(argc, argv)) {
    std::fprintf(stderr,
                 "%s : il faut un affichage graphique, et aucun n'est disponible\n"
                 "(ni DISPLAY ni WAYLAND_DISPLAY ne sont définis).\n",
                 Programme);
    ConseilAffichage();
    return SortieAffichage;
  }

  QApplication::setApplicationName(QStringLiteral("morvello"));
  // Where QSettings keeps what the windows remember: ~/.config/morvello/.
  QApplication::setOrganizationName(QStringLiteral("morvello"));
  QApplication::setApplicationVersion(QStringLiteral(MORVELLO_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("morvello"));
  GestionnairePrecedent = qInstallMessageHandler(GestionnaireDemarrage);
  QApplication application(argc, argv);
  qInstallMessageHandler(GestionnairePrecedent);
  morvello::InstalleTraductionQt();

  QString capture;
  bool captureTableau = false;
  if (!LitCapture(&capture, &captureTableau)) return SortieInvalide;

  morvello::TFPrinc fprinc;
  if (!capture.isEmpty()) return Capture(fprinc, capture, captureTableau);
  fprinc.show();
  // A window manager activates a new window by itself; a bare X server
  // does not, and the first form waits for the first activation.
  fprinc.activateWindow();
  return QApplication::exec();
}
