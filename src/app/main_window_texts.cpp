#include "app/main_window_texts.h"

#include <span>
#include <string_view>

#include "common/error.h"
#include "summary/summary_rows.h"

namespace halvix::app {

namespace {

// One line per component: its text at start-up, then what English and French
// list for it; nullptr where that language's table does not list it, so that
// choosing the language gives it its start-up text. "&" marks the accelerator;
// each menu of the bar has a letter of its own in each language. The row
// labels' start texts are the summary table's captions (atStart nullptr).
struct MainWindowText {
    const char* component;
    const char* atStart;
    const char* english;
    const char* french;
};

const MainWindowText kTexts[] = {
    // Menu bar and menu items, in menu order.
    {"File1", "&File", "&File", "&Fichier"},
    {"Save1", "Save to CSV", "Save", "Enregistrer"},
    {"ExporttoHTML1", "Export to HTML", nullptr, "Exporter (HTML)"},
    {"ExporttoJSON1", "Export to JSON", "Export to JSON", "Exporter en JSON"},
    {"Print1", "Print", "Print", "Imprimer..."},
    {"Exit1", "Exit", "Exit", "Quitter"},
    {"Edit1", "&Edit", "&Edit", "&Edition"},
    {"CopytoClipboard1", "Copy to Clipboard", "Copy to clipboard", "Copier"},
    {"View1", "&View", "&View", "&Affichage"},
    {"Refresh1", "Main System Info", "&System", "&Système"},
    {"PersonalInfo1", "Personal Info", "Personal", "Personnel"},
    {"MemoryInfo1", "Memory Info", "Memory", "Mémoire"},
    {"DisplayInfo1", "Display Info", "Display", "Affichage"},
    {"DiskInfo1", "Disk Info", "Drives", "Disques"},
    {"Uninstallers1", "App Info", "App Info", "Programmes"},
    {"CPUInfo1", "CPU Info", "CPU", "CPU"},
    {"Sound1", "Sound", "Sound", "Sons"},
    {"Startup1", "Startup", "Startup", "Démarrage"},
    {"ransparentBackground1", "Transparent Background", "Transparent background", "Fond transparent"},
    {"HidePersonalData1", "Hide Personal Data", "Hide Personal Data", "Masquer les données personnelles"},
    {"ScrollDown1", "Scroll Down", "Scroll Down", "Défilement vers le bas"},
    {"ScrollUp1", "Scroll Up", "Scroll Up", "Défilement vers le haut"},
    {"System1", "&System", "&System", "&Système"},
    {"Run1", "Run", "Run", "Exécuter"},
    {"Explorer1", "Explorer", "Explorer", "Explorateur"},
    {"FindFiles1", "Find Files", "Find files", "Rechercher des fichiers"},
    {"MinimizeAll1", "Minimize All", "Minimize All", "Réduire toutes les fenêtres"},
    {"rayProperties1", "Tray Properties", "Tray Properties", "Propriétés de la barre des tâches"},
    {"HideTaskbar1", "Hide Taskbar", "Hide Taskbar", "Masquer la barre des tâches"},
    {"ShutdownWindows1", "Shutdown System", "Shutdown system", "Arrêter le système"},
    {"askManager1", "Task Manager", "Task Manager", "Gestionnaire des tâches"},
    {"VolumeControl1", "Volume Control", "Volume", "Volume"},
    {"ControlPanel1", "&Control Panel", "&Control Panel", "Panneau de &configuration"},
    {"Accessibility1", "Accessibility", "Accessibility", "Options d'accessibilité"},
    {"AddRemovePrograms1", "Add/Remove Programs", "Add/Remove Programs", "Ajout/Suppression de programmes"},
    {"Display1", "Display", "Display", "Affichage"},
    {"Desktop1", "Desktop", "Desktop", "Bureau"},
    {"Internet1", "Internet", "Internet", "Internet"},
    {"Regional1", "Regional", "Regional", "Options régionales et linguistiques"},
    {"Joystick1", "Joystick", "Joystick", "Joystick"},
    {"Mouse1", "Mouse", "Mouse", "Souris"},
    {"Multimedia1", "Multimedia", "Multimedia", "Multimédia"},
    {"Modems1", "Modems", "Modems", "Modems"},
    {"Network1", "Network", "Network", "Connexions réseau"},
    {"ODBC1", "ODBC", "ODBC", "ODBC"},
    {"Password1", "Password", "Password", "Mots de passe"},
    {"Printers1", "Printers", "Printers", "Imprimantes et télécopieurs"},
    {"System2", "System", "System", "Système"},
    {"heme1", "Theme", "Themes", "Thèmes"},
    {"imeDate1", "Time/Date", "Time and Date", "Date et heure"},
    {"Workgroup1", "Workgroup", "Workgroup", "Groupe de travail"},
    {"Programs1", "&Programs", "&Programs", "&Programmes"},
    {"SystemFileChecker1", "System File Checker", "System File Checker", "Vérificateur des fichiers système"},
    {"Scandisk1", "Scandisk", "Scan disk", "Vérification du disque"},
    {"Defrag1", "Defrag", "Defragmentation", "Défragmentation"},
    {"SysEdit1", "Sys Edit", "SysEdit", "Éditeur de configuration système"},
    {"FileSignatureVerification1", "File Signature Verification", "File Signature Verification", "Vérification des signatures de fichiers"},
    {"DeviceManager1", "Device Manager", "Device Manager", "Gestionnaire de périphériques"},
    {"Dxdiag1", "Dxdiag", "Dxdiag", "Dxdiag"},
    {"OnScreenKeyboard1", "On Screen Keyboard", "On screen keyboard", "Clavier visuel"},
    {"Hardware1", "H&ardware", "H&ardware", "&Matériel"},
    {"StandbyMonitor1", "Standby Monitor", "Stand by monitor", "Mettre le moniteur en veille"},
    {"SwitchOffMonitor1", "Switch Off Monitor", "Switch off Monitor", "Éteindre le moniteur"},
    {"EjectCD1", "Eject CD", "Eject CD", "Éjecter le CD"},
    {"LoadCD1", "Load CD", "Load CD", "Charger le CD"},
    {"MuteSpeakers1", "Mute Speakers", "Mute Speakers", "Couper le haut-parleur"},
    {"MuteMicrophone1", "Mute Microphone", "Mute Microphone", "Couper le micro"},
    {"Language1", "&Language", "&Language", "&Langue"},
    {"Help1", "&Help", "&Help", "&?"},
    {"UsingHalvix1", "Using Halvix", "Using Halvix", "Utiliser Halvix"},
    {"Halvixwebpage1", "Halvix - Webpage", "Website", "Site web"},
    {"About1", "About", "About", "À propos"},
    // Tool buttons, left to right.
    {"ToolButton1", " System", "System", "Système"},
    {"ToolButton6", "Personal", "Personal", "Personnel"},
    {"ToolButton7", "Memory", "Memory", "Mémoire"},
    {"ToolButton8", "Display", "Display", "Écran"},
    {"ToolButton9", "Drives", "Drives", "Disques"},
    {"ToolButton2", "CPU", "CPU", "CPU"},
    {"ToolButton12", "Devices", "Devices", "Cartes"},
    {"ToolButton13", "App Info", "App Info", "Logiciels"},
    {"ToolButton3", "Startup", "Startup", "Démarrer"},
    {"ToolButton4", "Sound", "Sound", "Sons"},
    {"Toolbutton14", "Exit (F12)", "Exit (F12)", "Quitter"},
    // Summary row labels, rows 1 to 29; at start-up, the summary table's captions.
    {"Desc1", nullptr, "Windows", "Windows"},
    {"Desc2", nullptr, "Internet Explorer", "Internet Explorer"},
    {"Desc3", nullptr, "Memory (RAM)", "Mémoire"},
    {"Desc4", nullptr, "CPU info", "Processeurs"},
    {"Desc5", nullptr, "CPU Speed", "Vitesse du processeur"},
    {"Desc6", nullptr, "Sound card", "Cartes son"},
    {"Desc7", nullptr, "Display Adapters", "Cartes graphiques"},
    {"Desc8", nullptr, "Screen Resolution", "Résolution de l'écran"},
    {"Desc9", nullptr, "Network", "Réseau"},
    {"Desc10", nullptr, "Network Adapter", "Cartes réseau"},
    {"Desc11", nullptr, "CD / DVD Drives", "Lecteur de CD/DVD"},
    {"Desc12", nullptr, "Default Printer", "Imprimante par défaut"},
    {"Desc13", nullptr, "COM ports", "Ports COM"},
    {"Desc14", nullptr, "LPT ports", "Ports LPT"},
    {"Desc15", nullptr, "Mouse", "Souris"},
    {"Desc16", nullptr, "Hard Disks", "Lecteurs de disque"},
    {"Desc17", nullptr, "Hard Disks - Free", "Lecteurs de disque - libre"},
    {"Desc18", nullptr, "USB Controllers", "USB"},
    {"Desc19", nullptr, "Firewire", "Firewire"},
    {"Desc20", nullptr, "PCMCIA (Laptops)", "Cartes PCMCIA"},
    {"Desc21", nullptr, "Manufacturer", "Fabricant"},
    {"Desc22", nullptr, "Product Make", "Produit"},
    {"Desc23", nullptr, "Serial Number", "Numéro de série"},
    {"Desc24", nullptr, "AC Power Status", "Alimentation secteur"},
    {"Desc25", nullptr, "BIOS Info", "BIOS"},
    {"Desc26", nullptr, "Time Zone", "Fuseau horaire"},
    {"Desc27", nullptr, "Battery", "Batterie"},
    {"Desc28", nullptr, "Motherboard", "Carte mère"},
    {"Desc29", nullptr, "Modem", "Modem"},
    // Components the English table leaves at their start-up texts.
    {"QuickPrint1", "Quick Print", nullptr, "Impression rapide"},
    {"SystemResourceMeters1", "CPU Meters", nullptr, "Indicateurs CPU"},
    {"FindComputer1", "Find Computer", nullptr, "Rechercher un ordinateur"},
    {"GroupPolicy1", "Group Policy", nullptr, "Stratégie de groupe"},
    {"English1", "English", nullptr, nullptr},
    {"French1", "French", nullptr, "Français"},
    {"Save2", "Save", nullptr, "Enregistrer"},  // drop-down of ToolButton1
    {"InfotoClipboard1", "Info to Clipboard", nullptr, "Copier dans le Presse-papiers"},
    {"Print2", "Print", nullptr, "Imprimer"},
    {"ExporttoHTML2", "Export to HTML", nullptr, "Exporter (HTML)"},
    {"CPUmeter1", "CPU meter", nullptr, "Indicateurs CPU"},  // drop-down of ToolButton2
    {"ransparentBackground2", "Transparent Background", nullptr, "Fond transparent"},  // the sheet's pop-up
    {"Label1", "Item", nullptr, "Élément"},
    {"Label2", "Details", nullptr, "Détails"},
};

const ComponentText kToolHints[] = {
    {"ToolButton6", "Personal Info"},
    {"ToolButton7", "Memory Info"},
    {"ToolButton8", "Display Info"},
    {"ToolButton9", "Disk Info"},
    {"Toolbutton14", "Exit Program"},
};

const ComponentText kFrenchToolHints[] = {
    {"ToolButton6", "Informations personnelles"},
    {"ToolButton7", "Mémoire"},
    {"ToolButton8", "Affichage"},
    {"ToolButton9", "Disques"},
    {"Toolbutton14", "Quitter le programme"},
};

// A row label's start text is its row's caption in the summary table.
const char* startTextOf(const MainWindowText& t) {
    if (t.atStart) return t.atStart;
    for (const summary::SummaryRow& row : summary::kSummaryRows)
        if (summary::LabelComponentName(row.number) == t.component) return row.caption;
    throw Error(std::string("No start-up text for ") + t.component);
}

}  // namespace

std::vector<ComponentText> MainWindowStartTexts() {
    std::vector<ComponentText> out;
    for (const MainWindowText& t : kTexts) out.push_back({t.component, startTextOf(t)});
    return out;
}

namespace {
const char* lookUp(std::span<const ComponentText> texts, const char* component) {
    for (const ComponentText& t : texts)
        if (std::string_view(t.component) == component) return t.text;
    return nullptr;
}
}  // namespace

const char* MainWindowStartText(const char* component) {
    for (const MainWindowText& t : kTexts)
        if (std::string_view(t.component) == component) return startTextOf(t);
    throw Error(std::string("No start-up text for ") + component);
}

const char* MainWindowToolHint(const char* component) { return lookUp(kToolHints, component); }

std::vector<ComponentText> MainWindowToolHints(Language language) {
    if (language == Language::French) return {std::begin(kFrenchToolHints), std::end(kFrenchToolHints)};
    return {std::begin(kToolHints), std::end(kToolHints)};
}

std::vector<ComponentText> MainWindowTexts(Language language) {
    std::vector<ComponentText> out;
    for (const MainWindowText& t : kTexts) {
        const char* text = language == Language::English ? t.english : t.french;
        if (text) out.push_back({t.component, text});
    }
    return out;
}

std::vector<ComponentText> MainWindowTextsWritten(Language language) {
    std::vector<ComponentText> out;
    for (const MainWindowText& t : kTexts) {
        if (!t.english && !t.french) continue;
        const char* text = language == Language::English ? t.english : t.french;
        out.push_back({t.component, text ? text : startTextOf(t)});
    }
    return out;
}

std::vector<std::string> ApplyLanguage(Language language, TextTarget& mainWindow) {
    return ApplyTexts(MainWindowTextsWritten(language), mainWindow);
}

}  // namespace halvix::app
