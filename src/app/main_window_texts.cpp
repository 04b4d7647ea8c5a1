#include "app/main_window_texts.h"

#include <span>
#include <string_view>

#include "common/error.h"
#include "summary/summary_rows.h"

namespace halvix::app {

namespace {

// One line per component: its text at start-up, then what English and French
// write; nullptr where that language leaves the component as it is. Texts are
// exactly as designed, the French ones with their accents and two trailing
// blanks (the ScrollDown1 and ScrollUp1 captions). "&" marks the accelerator.
// The row labels' start texts are the summary table's captions (atStart nullptr).
struct MainWindowText {
    const char* component;
    const char* atStart;
    const char* english;
    const char* french;
};

const MainWindowText kTexts[] = {
    // Menu bar and menu items, in menu order.
    {"File1", "&File", "&File", "&Fichier"},
    {"Save1", "Save to CSV", "Save", "Enregister"},
    {"ExporttoHTML1", "Export to HTML", nullptr, "Exporter (HTML)"},
    {"ExporttoJSON1", "Export to JSON", "Export to JSON", "Exporter en JSON"},
    {"OpenCapture1", "Open Capture...", "Open Capture...", "Ouvrir une capture..."},
    {"SaveCapture1", "Save Capture...", "Save Capture...", "Enregistrer une capture..."},
    {"Print1", "Print", "Print", "Imprimer..."},
    {"Exit1", "Exit", "Exit", "Quitter"},
    {"Edit1", "&Edit", "&Edit", "&Edition"},
    {"CopytoClipboard1", "Copy to Clipboard", "Copy to clipboard", "Copier"},
    {"View1", "&View", "&View", "&Affichage"},
    {"Refresh1", "Main System Info", "&System", "&Systéme"},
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
    {"ScrollDown1", "Scroll Down", "Scroll Down", "Défilement vers le bas "},
    {"ScrollUp1", "Scroll Up", "Scroll Up", "Défilement vers le haut de "},
    {"System1", "&System", "&System", "&Systéme"},
    {"Run1", "Run", "Run", "Exécuter"},
    {"Explorer1", "Explorer", "Explorer", "Explorer"},
    {"FindFiles1", "Find Files", "Find files", "Find files"},
    {"MinimizeAll1", "Minimize All", "Minimize All", "Minimize All"},
    {"rayProperties1", "Tray Properties", "Tray Properties", "Tray Properties"},
    {"HideTaskbar1", "Hide Taskbar", "Hide Taskbar", "Hide Taskbar"},
    {"ShutdownWindows1", "Shutdown System", "Shutdown system", "Shutdown system"},
    {"askManager1", "Task Manager", "Task Manager", "Gestionnaire des táches"},
    {"VolumeControl1", "Volume Control", "Volume", "Volume"},
    {"ControlPanel1", "&Control Panel", "&Control Panel", "Panneau de configuration"},
    {"Accessibility1", "Accessibility", "Accessibility", "Options d'accessibilité"},
    {"AddRemovePrograms1", "Add/Remove Programs", "Add/Remove Programs", "Add/Remove Programs"},
    {"Display1", "Display", "Display", "Affichage"},
    {"Desktop1", "Desktop", "Desktop", "Desktop"},
    {"Internet1", "Internet", "Internet", "Internet"},
    {"Regional1", "Regional", "Regional", "Options régionales et lingustiques"},
    {"Joystick1", "Joystick", "Joystick", "Joystick"},
    {"Mouse1", "Mouse", "Mouse", "Souris"},
    {"Multimedia1", "Multimedia", "Multimedia", "Multimedia"},
    {"Modems1", "Modems", "Modems", "Modems"},
    {"Network1", "Network", "Network", "Connexions réseau"},
    {"ODBC1", "ODBC", "ODBC", "ODBC"},
    {"Password1", "Password", "Password", "Passe"},
    {"Printers1", "Printers", "Printers", "Imprimantes et télécopieurs"},
    {"System2", "System", "System", "Système"},
    {"heme1", "Theme", "Themes", "Thèmes"},
    {"imeDate1", "Time/Date", "Time and Date", "Date et heure"},
    {"Workgroup1", "Workgroup", "Workgroup", "Groupe de travail"},
    {"Programs1", "Programs", "Programs", "Programmes"},
    {"SystemFileChecker1", "System File Checker", "System File Checker", "Systéme Fichier Contrôleur"},
    {"Scandisk1", "Scandisk", "Scan disk", "Vèrification du disque"},
    {"Defrag1", "Defrag", "Defragmentation", "Dèfragmentation"},
    {"SysEdit1", "Sys Edit", "SysEdit", "Systéme Editeur"},
    {"FileSignatureVerification1", "File Signature Verification", "File Signature Verification", "File Signature Verification"},
    {"DeviceManager1", "Device Manager", "Device Manager", "Gestionnaire de pèriphèriques"},
    {"Dxdiag1", "Dxdiag", "Dxdiag", "Dxdiag"},
    {"OnScreenKeyboard1", "On Screen Keyboard", "On screen keyboard", "Clavier visuel"},
    {"Hardware1", "Hardware", "Hardware", "Matériel"},
    {"StandbyMonitor1", "Standby Monitor", "Stand by monitor", "De secours du moniteur"},
    {"SwitchOffMonitor1", "Switch Off Monitor", "Switch off Monitor", "Switch off Monitor"},
    {"EjectCD1", "Eject CD", "Eject CD", "CD Ejecter"},
    {"LoadCD1", "Load CD", "Load CD", "CD charge"},
    {"MuteSpeakers1", "Mute Speakers", "Mute Speakers", "Mute Speakers"},
    {"MuteMicrophone1", "Mute Microphone", "Mute Microphone", "Mute Microphone"},
    {"Language1", "Language", "Language", "Langue"},
    {"Help1", "&Help", "&Help", "?"},
    {"UsingHalvix1", "Using Halvix", "Using Halvix", "Using Halvix"},
    {"Halvixwebpage1", "Halvix - Webpage", "Website", "Website"},
    {"About1", "About", "About", "About"},
    // Tool buttons, left to right.
    {"ToolButton1", " System", "System", "Systéme"},
    {"ToolButton6", "Personal", "Personal", "Personnel"},
    {"ToolButton7", "Memory", "Memory", "Mèmoire"},
    {"ToolButton8", "Display", "Display", "Graphiques"},
    {"ToolButton9", "Drives", "Drives", "Disque"},
    {"ToolButton2", "CPU", "CPU", "CPU"},
    {"ToolButton12", "Devices", "Devices", "Cartes"},
    {"ToolButton13", "App Info", "App Info", "Programmes"},
    {"ToolButton3", "Startup", "Startup", "Dèmarrage"},
    {"ToolButton4", "Sound", "Sound", "Sons"},
    {"Toolbutton14", "Exit (F12)", "Exit (F12)", "Quitter"},
    // Summary row labels, rows 1 to 29; at start-up, the summary table's captions.
    {"Desc1", nullptr, "Windows", "Window"},
    {"Desc2", nullptr, "Internet Explorer", "Internet Explorer"},
    {"Desc3", nullptr, "Memory (RAM)", "Mémoire"},
    {"Desc4", nullptr, "CPU info", "Processeurs"},
    {"Desc5", nullptr, "CPU Speed", "CPU Speed"},
    {"Desc6", nullptr, "Sound card", "Cartes souris"},
    {"Desc7", nullptr, "Display Adapters", "Cartes graphiques"},
    {"Desc8", nullptr, "Screen Resolution", "Résolution de l'écran"},
    {"Desc9", nullptr, "Network", "Réseau"},
    {"Desc10", nullptr, "Network Adapter", "Cartes réseau"},
    {"Desc11", nullptr, "CD / DVD Drives", "Lecteur de CD/DVD"},
    {"Desc12", nullptr, "Default Printer", "Imprimantes"},
    {"Desc13", nullptr, "COM ports", "COM ports"},
    {"Desc14", nullptr, "LPT ports", "LPT ports"},
    {"Desc15", nullptr, "Mouse", "Souris"},
    {"Desc16", nullptr, "Hard Disks", "Lecteurs de disque"},
    {"Desc17", nullptr, "Hard Disks - Free", "Lecteurs de disque free"},
    {"Desc18", nullptr, "USB Controllers", "USB"},
    {"Desc19", nullptr, "Firewire", "Firewire"},
    {"Desc20", nullptr, "PCMCIA (Laptops)", "Cartes PCMCIA"},
    {"Desc21", nullptr, "Manufacturer", "Manufacturer"},
    {"Desc22", nullptr, "Product Make", "Moniteurs"},
    {"Desc23", nullptr, "Serial Number", "Le produit font"},
    {"Desc24", nullptr, "AC Power Status", "Statut de puissance"},
    {"Desc25", nullptr, "BIOS Info", "BIOS"},
    {"Desc26", nullptr, "Time Zone", "Fuseau horaire"},
    {"Desc27", nullptr, "Battery", "Batterie"},
    {"Desc28", nullptr, "Motherboard", "Carte mère"},
    {"Desc29", nullptr, "Modem", "Modem"},
    // Components that no language changes.
    {"QuickPrint1", "Quick Print", nullptr, nullptr},
    {"SystemResourceMeters1", "CPU Meters", nullptr, nullptr},
    {"FindComputer1", "Find Computer", nullptr, nullptr},
    {"GroupPolicy1", "Group Policy", nullptr, nullptr},
    {"English1", "English", nullptr, nullptr},
    {"French1", "French", nullptr, nullptr},
    {"Save2", "Save", nullptr, nullptr},  // drop-down of ToolButton1
    {"InfotoClipboard1", "Info to Clipboard", nullptr, nullptr},
    {"Print2", "Print", nullptr, nullptr},
    {"ExporttoHTML2", "Export to HTML", nullptr, nullptr},
    {"CPUmeter1", "CPU meter", nullptr, nullptr},  // drop-down of ToolButton2
    {"ransparentBackground2", "Transparent Background", nullptr, nullptr},  // the sheet's pop-up
    {"Label1", "Item", nullptr, nullptr},
    {"Label2", "Details", nullptr, nullptr},
};

const ComponentText kToolHints[] = {
    {"ToolButton6", "Personal Info"},
    {"ToolButton7", "Memory Info"},
    {"ToolButton8", "Display Info"},
    {"ToolButton9", "Disk Info"},
    {"Toolbutton14", "Exit Program"},
};

// A row label's start text is its row's caption in the summary table.
const char* startTextOf(const MainWindowText& t) {
    if (t.atStart) return t.atStart;
    for (const summary::SummaryRow& row : summary::kSummaryRows)
        if (summary::labelComponentName(row.number) == t.component) return row.caption;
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

std::vector<ComponentText> MainWindowToolHints() { return {std::begin(kToolHints), std::end(kToolHints)}; }

std::vector<ComponentText> MainWindowTexts(Language language) {
    std::vector<ComponentText> out;
    for (const MainWindowText& t : kTexts) {
        const char* text = language == Language::English ? t.english : t.french;
        if (text) out.push_back({t.component, text});
    }
    return out;
}

std::vector<std::string> ApplyLanguage(Language language, TextTarget& mainWindow) {
    return ApplyTexts(MainWindowTexts(language), mainWindow);
}

}  // namespace halvix::app
