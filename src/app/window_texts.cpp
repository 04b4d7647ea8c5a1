/*
 * Holds the French wording of the detail windows and message boxes as constant tables and looks it
 * up. DetailWindowFrenchTexts finds a window class in kWindows and joins up to three tables into
 * one list: the shared menus, the two sheet headings where the class is flagged for them, and the
 * window's own texts. FrenchMessage starts from finished English text instead: filledParts matches
 * it against the patterns in kMessages and cuts out the filled-in parts, which then go into the
 * French sentence. The tables are constant, so the calls need no order, and text that no table
 * knows is not an error for either function.
 */
#include "app/window_texts.h"

#include <optional>
#include <span>
#include <string>

namespace halvix::app {

namespace {

// Menus that mean the same in every detail window that has them.
const ComponentText kShared[] = {
    {"File1", "Fichier"},   {"View1", "Affichage"}, {"Refresh1", "Actualiser"},
    {"Exit1", "Quitter"},   {"Close1", "Fermer"},   {"QuickPrint1", "Impression rapide"},
};

// The headings of the windows whose figures are rows of label and value.
const ComponentText kSheetHeadings[] = {{"Label1", "Élément"}, {"Label2", "Détails"}};

// A key is a component's name or, for one item of a list, the control's name, a dot and the item's
// English text, as in "clbCPU.FDIV Bug". The English wording is therefore part of the key, and
// rewording an item where the window builds it calls for the same change here. Component names
// repeat between windows with other meanings (Edit7 is the chip here and the serial number in
// kDisk), so each window keeps its own table.
const ComponentText kCpu[] = {
    {kWindowCaption, "Informations sur le processeur"},
    {"Print1", "Imprimer"},
    {"CPUSpeed1", "Vitesse du processeur"},
    {"BitBtn1", "Indicateurs CPU"},
    {"Edit3", "Marque"},
    {"Edit7", "Puce"},
    {"Desc1", "Famille"},
    {"Desc2", "Nom de code"},
    {"Desc3", "Fournisseur"},
    {"Desc4", "Fabricant"},
    {"Desc6", "Transistors"},
    {"Desc21", "Numéro de série"},
    {"Edit2", "Identifiant CPU"},
    {"Edit4", "Fréquence externe"},
    {"Edit6", "Tension actuelle"},
    {"Edit9", "Fréquence maximale"},
    {"Edit5", "Support"},
    {"Edit11", "Largeur des données"},
    {"Edit13", "Révision"},
    {"Edit15", "Taille du cache L2"},
    {"Edit17", "Vitesse du cache L2"},
    {"Label6", "Charge CPU"},
    {"Label8", "Fréquence"},
    {"Label10", "Cycles d'horloge du processeur"},
    {"Label7", " cycles"},
    {"Label4", "Fonctions"},
    // The check list's items, by the names the processor's features are built with.
    {"clbCPU.3D Now! extensions", "Extensions 3D Now!"},
    {"clbCPU.Enhanced 3D Now! extensions", "Extensions 3D Now! étendues"},
    {"clbCPU.Enhanced MMX extensions", "Extensions MMX étendues"},
    {"clbCPU.SIMD instructions", "Instructions SIMD"},
    {"clbCPU.Serial number", "Numéro de série"},
    {"clbCPU.FXSAVE/FXRSTOR instruction", "Instructions FXSAVE/FXRSTOR"},
    {"clbCPU.MMX extensions", "Extensions MMX"},
    {"clbCPU.36bit Page Size Extension", "Extension de taille de page 36 bits"},
    {"clbCPU.Page Attribute Table", "Table des attributs de page"},
    {"clbCPU.CMOVcc (+FCMOVcc/F(U)COMI(P) opcodes", "CMOVcc (+FCMOVcc/F(U)COMI(P))"},
    {"clbCPU.Machine Check Architecture", "Architecture de contrôle machine"},
    {"clbCPU.Page Global Extension", "Extension de page globale"},
    {"clbCPU.Memory Type Range Registers", "Registres des types de mémoire"},
    {"clbCPU.SYSENTER/SYSEXIT extension", "Extension SYSENTER/SYSEXIT"},
    {"clbCPU.Processor contains an enabled APIC", "APIC intégré et actif"},
    {"clbCPU.CMPXCHG8B instruction", "Instruction CMPXCHG8B"},
    {"clbCPU.Machine Check Exception", "Exception de contrôle machine"},
    {"clbCPU.Physical Address Extension", "Extension d'adresse physique"},
    {"clbCPU.Model Specific Registers", "Registres propres au modèle"},
    {"clbCPU.Time Stamp Counter", "Compteur d'horodatage"},
    {"clbCPU.Page Size Extension", "Extension de taille de page"},
    {"clbCPU.Debugging Extension", "Extension de débogage"},
    {"clbCPU.Virtual Mode Extension", "Extension du mode virtuel"},
    {"clbCPU.Built-In FPU", "Unité de calcul flottant intégrée"},
    {"clbCPU.FDIV Bug", "Défaut de division FDIV"},
};
// Print1 reads "Impression rapide" here but "Imprimer" in the other tables that have it, so it
// cannot move to kShared.
const ComponentText kMemory[] = {
    {kWindowCaption, "Mémoire"},
    {"Print1", "Impression rapide"},
    {"Desc1", "Physique totale"},
    {"Desc2", "Physique libre"},
    {"Desc3", "Fichier d'échange total"},
    {"Desc4", "Fichier d'échange libre"},
    {"Desc6", "Virtuelle totale"},
    {"Desc21", "Virtuelle libre"},
    {"Edit1", "Mémoire utilisée"},
    {"Edit3", "Granularité d'allocation"},
    {"Edit5", "Adresses des applications"},
    {"Edit6", "Taille de page"},
};
const ComponentText kDisplay[] = {
    {kWindowCaption, "Affichage"},
    {"Print1", "Imprimer"},
    {"Desc1", "Cartes"},
    {"Desc3", "Jeu de puces"},
    {"Desc6", "Mémoire"},
    {"Edit3", "Technologie"},
    {"Edit5", "Mesures"},
    {"Edit6", "Résolution des polices"},
    {"Edit1", "Largeur de pixel"},
    {"Edit7", "Hauteur de pixel"},
    {"Edit9", "Diagonale de pixel"},
};
const ComponentText kSound[] = {
    {kWindowCaption, "Son"},      {"BitBtn1", "Test du son"},     {"BitBtn2", "Lire un fichier WAV"},
    {"SpeedButton1", "Tester"},   {"BitBtn3", "Réglages du son"}, {"BitBtn4", "Mélangeur"},
    {"Desc6", "Carte son"},       {"Edit6", "Mélangeurs"},        {"GroupBox1", "Tonalité"},
    {"Edit3", "Fréquence"},       {"Edit4", "Durée"},
};
// Keys with "clbFlags." name items of the file system's attribute list, keys with "ListView." name
// headings of the SMART list. The headings for both kinds of disk stand side by side, although a
// given list need not show them all.
const ComponentText kDisk[] = {
    {kWindowCaption, "Informations sur les lecteurs"},
    {"Print1", "Imprimer"},
    {"Desc1", "Lecteur"},
    {"Edit1", "Type de lecteur"},
    {"Edit2", "UNC"},
    {"Edit3", "Série du volume"},
    {"Edit4", "Capacité"},
    {"Edit5", "Libre"},
    {"Edit8", "Octets par secteur"},
    {"Edit9", "Secteurs par cluster"},
    {"Edit10", "Clusters au total"},
    {"Edit11", "Clusters libres"},
    {"Edit17", "SMART actif"},
    {"Edit16", "Température"},
    {"Edit13", "Modèle"},
    {"Edit7", "Numéro de série"},
    {"Edit19", "Version du firmware"},
    {"Edit21", "Taille"},
    {"Label7", "% utilisé"},
    {"Label4", "Attributs du système de fichiers"},
    // No longer than the English: the note beside it stays where it was placed.
    {"Label5", "Données SMART "},
    {"Label8", "(disques durs où SMART est actif) "},
    {"clbFlags.Case Is Preserved", "Casse conservée"},
    {"clbFlags.Case Sensitive", "Sensible à la casse"},
    {"clbFlags.Unicode Stored On Disk", "Unicode sur le disque"},
    {"clbFlags.Persistent Acls", "ACL persistantes"},
    {"clbFlags.File Compression", "Compression des fichiers"},
    {"clbFlags.Volume Is Compressed", "Volume compressé"},
    {"clbFlags.Long Filenames", "Noms de fichiers longs"},
    {"clbFlags.Encrypted File System Support", "Chiffrement des fichiers"},
    {"clbFlags.Object IDs Support", "Identifiants d'objets"},
    {"clbFlags.Reparse Points Support", "Points d'analyse"},
    {"clbFlags.Sparse Files Support", "Fichiers fragmentés"},
    {"clbFlags.Disk Quotas Support", "Quotas de disque"},
    // The SMART list's headings: an ATA disk's attributes, an NVMe disk's health log.
    {"ListView.Attribute", "Attribut"},
    {"ListView.Name", "Nom"},
    {"ListView.State", "État"},
    {"ListView.Current", "Actuelle"},
    {"ListView.Worst", "Pire"},
    {"ListView.Threshold", "Seuil"},
    {"ListView.Raw Value", "Valeur brute"},
    {"ListView.Pre-Fail", "Critique"},
    {"ListView.Events", "Compte"},
    {"ListView.Error Rate", "Erreurs"},
    {"ListView.Value", "Valeur"},
};
// The columns have headings of their own, keyed by their English titles, so kWindows leaves the
// rowSheet flag off for this window.
const ComponentText kDevices[] = {
    {kWindowCaption, "Pilotes de périphériques"},
    {"Print1", "Imprimer"},
    {"ListView1.Driver", "Pilote"},
    {"ListView1.Provider", "Fournisseur"},
    {"ListView1.Version", "Version"},
};
const ComponentText kMeters[] = {{kWindowCaption, "Indicateurs CPU"}, {"Label11", "Charge du processeur et historique"}};
// One action can have three entries that must stay in step: deleting an entry is DeleteEntry1 in
// the menu, ToolButton2 as the short caption "Supprimer" and ToolButton2.Hint as the full
// "Supprimer l'entrée".
const ComponentText kApps[] = {
    {kWindowCaption, "Installation et désinstallation des applications"},
    {"Print1", "Imprimer"},
    {"Sort1", "Trier"},
    {"oolbar1", "Barre d'outils"},
    {"BrowseHelpLink1", "Ouvrir le lien d'aide"},
    {"OpenInstallLocation1", "Ouvrir le dossier d'installation"},
    {"OpenInstallSource1", "Ouvrir la source d'installation"},
    {"ViewReadme1", "Lire le fichier Lisez-moi"},
    {"Uninstall1", "Désinstaller"},
    {"DeleteEntry1", "Supprimer l'entrée"},
    // Tool-bar captions fit the buttons' 77 pixels.
    {"ToolButton1", "Désinstaller"},
    {"ToolButton2", "Supprimer"},
    {"ToolButton3", "Dossier"},
    {"ToolButton4", "Source"},
    {"ToolButton5", "Aide"},
    {"ToolButton7", "Site web"},
    {"ToolButton9", "Quitter"},
    // Their tooltips have no width to fit, so they say it in full.
    {"ToolButton1.Hint", "Désinstaller"},
    {"ToolButton2.Hint", "Supprimer l'entrée"},
    {"ToolButton3.Hint", "Ouvrir le dossier"},
    {"ToolButton4.Hint", "Ouvrir la source"},
    {"ToolButton5.Hint", "Lire l'aide"},
    {"ToolButton7.Hint", "Site web"},
    {"ToolButton9.Hint", "Quitter"},
    {"ListView1.Name", "Nom"},
    {"ListView1.Version", "Version"},
    {"ListView1.Help Link", "Lien d'aide"},
    {"ListView1.Help Telephone", "Téléphone d'aide"},
    {"ListView1.Install Location", "Dossier d'installation"},
    {"ListView1.Install Source", "Source d'installation"},
    {"ListView1.Publisher", "Éditeur"},
    {"ListView1.Readme", "Lisez-moi"},
    {"ListView1.Uninstall", "Désinstallation"},
};
const ComponentText kPersonal[] = {
    {kWindowCaption, "Informations personnelles, réseau et système"},
    {"Desc1", "Nom de l'ordinateur"},
    {"Desc2", "Utilisateur"},
    {"Desc3", "Adresses IP"},
    {"Desc4", "Adresse MAC"},
    {"Desc6", "ID du produit"},
    {"Desc21", "Série du disque dur"},
    {"Edit2", "Administrateur"},
    {"Edit4", "Allumé depuis"},
};
const ComponentText kStartup[] = {
    {kWindowCaption, "Programmes au démarrage"},
    {"ListView1.Location", "Emplacement"},
    {"ListView1.Name", "Nom"},
    {"ListView1.Path", "Chemin"},
};
const ComponentText kAbout[] = {{kWindowCaption, "À propos"}};
// The help text in French; the paragraphs keep their designed sizes.
const ComponentText kHelp[] = {
    {kWindowCaption, "Aide"},
    {"Label1", "Utiliser Halvix"},
    {"Label6",
     "Pour commencer, appuyez sur F5 ou cliquez sur le premier bouton de la barre d'outils. Sa petite flèche "
     "ouvre d'autres choix : enregistrer, copier, imprimer ou exporter la configuration."},
    {"Label9",
     "Les autres boutons de la barre d'outils ouvrent des informations et des outils plus détaillés. Les menus "
     "offrent d'autres choix encore, absents de la barre d'outils."},
    {"Label2", "Options de la ligne de commande"},
    {"Label4", "/AUTO C:\\DETAILS.TXT           Exemple :  C:\\HALVIX.EXE /AUTO C:\\DETAILS.TXT"},
    {"Label5",
     "Halvix recueille alors lui-même la configuration du PC et l'écrit dans le fichier texte nommé en second "
     "paramètre."},
    {"Label8",
     "Si votre PC n'a pas d'anciens ports COM, cette option empêche Halvix de les interroger. Elle ne sert que "
     "si votre PC se bloque pendant le recueil des informations."},
};

// Ties a window class to its table. Both views point at literals and arrays with static storage,
// so a row owns nothing and stays valid for the whole run.
struct WindowTable {
    std::string_view windowClass;
    std::span<const ComponentText> texts;
    // Off unless a row of kWindows sets it. When it is on, kSheetHeadings supplies Label1 and
    // Label2, so the window's own table must not use those two names for something else.
    bool rowSheet = false;  // has the headings "Item" and "Details"
};

// Each class appears once. TfrmHelp has to stay without the rowSheet flag, because kHelp gives
// Label1 and Label2 its own texts and the flag would add a second, conflicting entry for both.
const WindowTable kWindows[] = {
    {"TfrmCPU", kCpu, true},     {"TfrmMemory", kMemory, true},     {"TfrmDisplay", kDisplay, true},
    {"TfrmSound", kSound, true}, {"TfrmDisk", kDisk, true},         {"TfrmDevices", kDevices},
    {"TfrmMeters", kMeters},     {"TfrmUnistall", kApps},           {"TfrmPersonal", kPersonal, true},
    {"TfrmStartup", kStartup},   {"TAboutBox", kAbout},             {"TfrmHelp", kHelp},
};

// The boxes' texts; "%s" stands for the part that the program fills in (a
// name, a number).
struct MessageText {
    // Serves as the lookup key and is compared character by character, including the full stop,
    // the quotes and "\r". A message reworded where it is shown must be reworded here too, or it
    // appears in English.
    const char* english;
    // Needs as many "%s" as the English, in the same order, since the parts are filled in from
    // left to right without numbering.
    const char* french;
};
// Searched from the top, and the first pattern that fits wins, so a broad pattern placed early
// would hide narrower ones below it. Two "%s" in one pattern need fixed text between them, because
// that text marks where the first part ends.
const MessageText kMessages[] = {
    {"System Information copied to clipboard.", "La configuration a été copiée dans le presse-papiers."},
    {"The clipboard is in use by another program. System Information was not copied.",
     "Le presse-papiers est utilisé par un autre programme. La configuration n'a pas été copiée."},
    {"System Information could not be placed on the clipboard.",
     "La configuration n'a pas pu être placée dans le presse-papiers."},
    {"This option is to remove stray uninstall entries.\rAre you sure you wish to delete?",
     "Cette option supprime les entrées de désinstallation orphelines.\rVoulez-vous vraiment supprimer ?"},
    {"Not deleted", "Non supprimée"},
    {"\"%s\" entry removed.", "Entrée « %s » supprimée."},
    {"No printer is installed.", "Aucune imprimante n'est installée."},
    {"The printer \"%s\" cannot be opened.", "L'imprimante « %s » ne peut pas être ouverte."},
    {"The print settings cannot be applied to the printer \"%s\".",
     "Les réglages d'impression ne peuvent pas être appliqués à l'imprimante « %s »."},
    {"The print dialog cannot be opened (error %s).", "La boîte d'impression ne peut pas être ouverte (erreur %s)."},
    {"Printing on \"%s\" failed (error %s).", "L'impression sur « %s » a échoué (erreur %s)."},
    {"GetLineInfo Error", "Erreur de GetLineInfo"},
    {"SetControlDetails Error", "Erreur de SetControlDetails"},
    {"Unknown error", "Erreur inconnue"},
    // The list windows' status panel.
    {"Count: %s", "Nombre : %s"},
};

// The parts of `text` that the "%s" of `pattern` stand for; nothing when it does not match.
std::optional<std::vector<std::string_view>> filledParts(std::string_view pattern, std::string_view text) {
    // Views into `text`, not copies, so they are valid only as long as the caller's text is.
    std::vector<std::string_view> parts;
    // Each pass consumes one "%s" from the pattern together with the text it stands for. With
    // "Count: %s" and "Count: 12", the first pass checks "Count: ", keeps "12" and leaves both
    // sides empty; the second finds no further "%s", sees that the remainders are equal and
    // returns the one part.
    for (;;) {
        const std::size_t hole = pattern.find("%s");
        if (hole == std::string_view::npos) {
            // What remains must be equal, not just begin alike, so text with something extra at
            // the end is no match. A pattern without any "%s" is decided here in the first pass
            // and gives an empty list, which differs from nullopt.
            if (text != pattern) return std::nullopt;
            return parts;
        }
        // substr stops at the end of a short text, so a text shorter than the fixed part simply
        // compares unequal. Passing this test also proves that `text` has at least `hole`
        // characters, which the remove_prefix below relies on.
        if (text.substr(0, hole) != pattern.substr(0, hole)) return std::nullopt;
        // The 2 is the length of "%s".
        pattern.remove_prefix(hole + 2);
        text.remove_prefix(hole);
        // The filled part runs up to the next fixed text (the whole rest when the pattern ends here).
        const std::string_view next = pattern.substr(0, pattern.find("%s"));
        // The first occurrence of the fixed text ends the part. In "Printing on \"Laser\" failed
        // (error 5)." the part after the opening quote runs to "\" failed (error ", giving Laser,
        // and the next one runs to ").", giving 5. A part may be empty.
        const std::size_t end = next.empty() ? text.size() : text.find(next);
        if (end == std::string_view::npos) return std::nullopt;
        parts.push_back(text.substr(0, end));
        // The fixed text that ended the part stays in `text`, and the next pass checks it against
        // the start of the pattern.
        text.remove_prefix(end);
    }
}

}  // namespace

// Takes the message with its names and numbers already filled in, so callers need not pass the
// parts separately. "Count: 12" comes back as "Nombre : 12".
std::string FrenchMessage(std::string_view english) {
    for (const MessageText& m : kMessages) {
        const auto parts = filledParts(m.english, english);
        // Tests the optional, not the list: a message without "%s" matches with no parts and must
        // still be translated.
        if (!parts) continue;
        std::string out;
        std::string_view french = m.french;
        for (std::string_view part : *parts) {
            // Found again for each part, because `french` shrinks from the front. The result is
            // not checked for npos, so this relies on both languages having the same number of
            // "%s".
            const std::size_t hole = french.find("%s");
            out.append(french.substr(0, hole)).append(part);
            french.remove_prefix(hole + 2);
        }
        // Adds what follows the last "%s", or the whole sentence when there were no parts.
        return out.append(french);
    }
    return std::string(english);
}

// The order is shared menus, sheet headings, own texts. TfrmStartup gets 6 + 4 = 10 entries, and
// TfrmMemory, which has the row sheet, gets 6 + 2 + 12 = 20.
std::vector<ComponentText> DetailWindowFrenchTexts(std::string_view windowClass) {
    // A class that kWindows does not list returns just these shared entries, not an empty list.
    std::vector<ComponentText> out(std::begin(kShared), std::end(kShared));
    for (const WindowTable& w : kWindows)
        if (w.windowClass == windowClass) {
            // An exact, case-sensitive match of the class name has led here. The loop runs on
            // afterwards, which adds nothing as long as no class is listed twice.
            if (w.rowSheet) out.insert(out.end(), std::begin(kSheetHeadings), std::end(kSheetHeadings));
            out.insert(out.end(), w.texts.begin(), w.texts.end());
        }
    return out;
}

}  // namespace halvix::app
