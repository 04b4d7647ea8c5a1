#include "app/window_texts.h"

#include <span>

namespace halvix::app {

namespace {

// Menus that mean the same in every detail window that has them.
const ComponentText kShared[] = {
    {"File1", "Fichier"},   {"View1", "Affichage"}, {"Refresh1", "Actualiser"},
    {"Exit1", "Quitter"},   {"Close1", "Fermer"},   {"QuickPrint1", "Impression rapide"},
};

// The headings of the windows whose figures are rows of label and value.
const ComponentText kSheetHeadings[] = {{"Label1", "Élément"}, {"Label2", "Détails"}};

const ComponentText kCpu[] = {
    {kWindowCaption, "Informations sur le processeur"},
    {"Print1", "Imprimer"},
    {"CPUSpeed1", "Vitesse du processeur"},
    {"BitBtn1", "Indicateurs CPU"},
};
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
const ComponentText kDisk[] = {{kWindowCaption, "Informations sur les lecteurs"}, {"Print1", "Imprimer"}};
const ComponentText kDevices[] = {{kWindowCaption, "Pilotes de périphériques"}, {"Print1", "Imprimer"}};
const ComponentText kMeters[] = {{kWindowCaption, "Indicateurs CPU"}};
const ComponentText kApps[] = {
    {kWindowCaption, "Installation et désinstallation des applications"},
    {"Print1", "Imprimer"},
};
const ComponentText kPersonal[] = {{kWindowCaption, "Informations personnelles, réseau et système"}};
const ComponentText kStartup[] = {{kWindowCaption, "Programmes au démarrage"}};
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

struct WindowTable {
    std::string_view windowClass;
    std::span<const ComponentText> texts;
    bool rowSheet = false;  // has the headings "Item" and "Details"
};

const WindowTable kWindows[] = {
    {"TfrmCPU", kCpu, true},     {"TfrmMemory", kMemory, true},     {"TfrmDisplay", kDisplay, true},
    {"TfrmSound", kSound, true}, {"TfrmDisk", kDisk, true},         {"TfrmDevices", kDevices},
    {"TfrmMeters", kMeters},     {"TfrmUnistall", kApps},           {"TfrmPersonal", kPersonal, true},
    {"TfrmStartup", kStartup},   {"TAboutBox", kAbout},             {"TfrmHelp", kHelp},
};

}  // namespace

std::vector<ComponentText> DetailWindowFrenchTexts(std::string_view windowClass) {
    std::vector<ComponentText> out(std::begin(kShared), std::end(kShared));
    for (const WindowTable& w : kWindows)
        if (w.windowClass == windowClass) {
            if (w.rowSheet) out.insert(out.end(), std::begin(kSheetHeadings), std::end(kSheetHeadings));
            out.insert(out.end(), w.texts.begin(), w.texts.end());
        }
    return out;
}

}  // namespace halvix::app
