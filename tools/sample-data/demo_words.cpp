/*
 * Supplies the text the demo files are filled with. Player names are plain lists built once and
 * handed out by reference, while team names are made by crossing a list of places with a few
 * patterns and come back as new lists, which demo_teams.cpp shuffles or takes entries from. Order
 * matters as much as content: teams are picked by walking these lists, so adding, removing or
 * moving an entry changes the team files produced. Letters matter too, since putText turns a whole
 * field into question marks when one character has no place in the code page.
 */
#include "demo_words.h"

namespace sb::sample::words {

using namespace Qt::Literals::StringLiterals;

// The reference stays good until the program ends, so callers can keep it without copying the
// list.
const QStringList& firstNames()
{
    // The Romanian names use the cedilla letters Ş and ţ, as in Ştefan and Ionuţ. Windows-1250 has
    // these but not the comma-below forms, so a respelling that looks the same on screen could no
    // longer be encoded there.
    static const QStringList names = {
        u"Tomáš"_s,    u"Jiří"_s,     u"Ondřej"_s,   u"Lukáš"_s,      u"Michał"_s,    u"Łukasz"_s,
        u"Paweł"_s,    u"Grzegorz"_s, u"Wojciech"_s, u"Bartłomiej"_s, u"Zoltán"_s,    u"Gábor"_s,
        u"Ádám"_s,     u"Dániel"_s,   u"Bálint"_s,   u"Péter"_s,      u"Luka"_s,      u"Ivan"_s,
        u"Domagoj"_s,  u"Marko"_s,    u"Nemanja"_s,  u"Dušan"_s,      u"Miloš"_s,     u"Đorđe"_s,
        u"Žarko"_s,    u"Matej"_s,    u"Ľubomír"_s,  u"Marek"_s,      u"Radoslav"_s,  u"Ştefan"_s,
        u"Răzvan"_s,   u"Ciprian"_s,  u"Andrei"_s,   u"Bogdan"_s,     u"Mihai"_s,     u"Emre"_s,
        u"Mert"_s,     u"Arda"_s,     u"Aleš"_s,     u"Boštjan"_s,    u"Jože"_s,      u"Žiga"_s,
        u"Nikola"_s,   u"Kristóf"_s,  u"Ferenc"_s,   u"Vojtěch"_s,    u"Zdeněk"_s,    u"Václav"_s,
        u"Szymon"_s,   u"Jędrzej"_s,  u"Maciej"_s,   u"Kamil"_s,      u"Krzysztof"_s, u"Přemysl"_s,
        u"Gheorghe"_s, u"Ionuţ"_s,    u"Levente"_s,  u"Ödön"_s,       u"Mirosław"_s,  u"Dragoş"_s,
    };
    return names;
}

const QStringList& surnames()
{
    // Surnames follow the same spelling rule as the first names: Şerban and Ţurcanu are written
    // with cedillas, not commas below.
    static const QStringList names = {
        u"Novák"_s,     u"Dvořák"_s,    u"Černý"_s,       u"Procházka"_s, u"Kučera"_s,    u"Veselý"_s,
        u"Horák"_s,     u"Němec"_s,     u"Pokorný"_s,     u"Růžička"_s,   u"Kowalski"_s,  u"Wiśniewski"_s,
        u"Wójcik"_s,    u"Kamiński"_s,  u"Lewandowski"_s, u"Zieliński"_s, u"Szymański"_s, u"Woźniak"_s,
        u"Dąbrowski"_s, u"Kozłowski"_s, u"Jankowski"_s,   u"Mazur"_s,     u"Krawczyk"_s,  u"Grabowski"_s,
        u"Nagy"_s,      u"Kovács"_s,    u"Tóth"_s,        u"Szabó"_s,     u"Horváth"_s,   u"Varga"_s,
        u"Kiss"_s,      u"Molnár"_s,    u"Németh"_s,      u"Farkas"_s,    u"Balogh"_s,    u"Takács"_s,
        u"Juhász"_s,    u"Mészáros"_s,  u"Szűcs"_s,       u"Győri"_s,     u"Kőváry"_s,    u"Horvat"_s,
        u"Kovačević"_s, u"Babić"_s,     u"Marić"_s,       u"Jurić"_s,     u"Knežević"_s,  u"Vuković"_s,
        u"Perić"_s,     u"Petrović"_s,  u"Jovanović"_s,   u"Đorđević"_s,  u"Nikolić"_s,   u"Ilić"_s,
        u"Popescu"_s,   u"Ionescu"_s,   u"Stănescu"_s,    u"Georgescu"_s, u"Şerban"_s,    u"Ţurcanu"_s,
        u"Munteanu"_s,  u"Răducanu"_s,  u"Lăcătuş"_s,     u"Şahin"_s,     u"Çelik"_s,     u"Öztürk"_s,
        u"Kaya"_s,      u"Demir"_s,     u"Koç"_s,         u"Şimşek"_s,    u"Kralj"_s,     u"Žagar"_s,
        u"Zupančič"_s,  u"Krajnc"_s,    u"Potočnik"_s,    u"Mlakar"_s,    u"Hrubý"_s,     u"Šťastný"_s,
        u"Ďurica"_s,    u"Kolárik"_s,   u"Škrtel"_s,      u"Hamšík"_s,    u"Mrázek"_s,    u"Bašić"_s,
        u"Tănase"_s,    u"Pătraşcu"_s,  u"Gál"_s,         u"Ľupták"_s,    u"Łęcki"_s,     u"Żurawski"_s,
    };
    return names;
}

// Kept apart from surnames() so that a caller can choose an overlong name on purpose instead of
// meeting one by chance.
const QStringList& longSurnames()
{
    // The shortest entry, Brzęczyszczykiewicz, has 19 letters, so even at one byte a letter each
    // of these runs past 16 bytes. A replacement must stay longer than that to keep exercising the
    // cut.
    static const QStringList names = {
        u"Brzęczyszczykiewicz"_s,  u"Wiśniewski-Kowalczyk"_s, u"Szczęsny-Przybyłowicz"_s,
        u"Constantinescu-Dobre"_s, u"Dragomirescu-Ţurcanu"_s,
    };
    return names;
}

namespace {

// Crosses every pattern with every place. The pattern's %1 takes the place name, and shortFor gets
// the place with the pattern's index, so it can make the short name depend on the pattern or
// ignore it. As shortFor is a plain function pointer, only a lambda without captures can be
// passed.
QList<TeamName> combine(const QList<TeamName>& places, const QStringList& patterns,
                        QString (*shortFor)(const TeamName&, qsizetype))
{
    QList<TeamName> names;
    // Patterns form the outer loop, so all places appear under the first pattern before the second
    // begins. With 48 countries, indexes 0 to 47 are the plain names and index 48 is "España U21".
    // Swapping the loops would put the four España sides first and change which nation each team
    // record gets.
    for (qsizetype p = 0; p < patterns.size(); ++p)
        for (const TeamName& place : places)
            names.append({patterns[p].arg(place.name), shortFor(place, p)});
    return names;
}

} // namespace

// Returns the clubs unshuffled; namePool mixes them with a fixed seed, so the order here still
// decides the final one.
QList<TeamName> clubNames()
{
    // Short names need not be unique: Genève and Gent both have GEN. They are written by hand
    // because some keep the accent (MÁL) and others drop it (COR for Córdoba), which cutting the
    // name to three letters would not give.
    static const QList<TeamName> cities = {
        {u"Zürich"_s, u"ZÜR"_s},    {u"München"_s, u"MÜN"_s},   {u"Köln"_s, u"KÖL"_s},
        {u"Málaga"_s, u"MÁL"_s},    {u"Córdoba"_s, u"COR"_s},   {u"Sevilla"_s, u"SEV"_s},
        {u"València"_s, u"VAL"_s},  {u"Bordeaux"_s, u"BOR"_s},  {u"Nîmes"_s, u"NÎM"_s},
        {u"Genève"_s, u"GEN"_s},    {u"Lyon"_s, u"LYO"_s},      {u"Porto"_s, u"POR"_s},
        {u"Setúbal"_s, u"SET"_s},   {u"Guimarães"_s, u"GUI"_s}, {u"Braga"_s, u"BRA"_s},
        {u"Göteborg"_s, u"GÖT"_s},  {u"Malmö"_s, u"MAL"_s},     {u"Århus"_s, u"ÅRH"_s},
        {u"Odense"_s, u"ODE"_s},    {u"Bergen"_s, u"BER"_s},    {u"Tromsø"_s, u"TRO"_s},
        {u"Reykjavík"_s, u"REY"_s}, {u"Coimbra"_s, u"COI"_s},   {u"Cádiz"_s, u"CÁD"_s},
        {u"Logroño"_s, u"LOG"_s},   {u"Gijón"_s, u"GIJ"_s},     {u"León"_s, u"LEÓ"_s},
        {u"Liège"_s, u"LIÈ"_s},     {u"Brugge"_s, u"BRU"_s},    {u"Gent"_s, u"GEN"_s},
        {u"Antwerpen"_s, u"ANT"_s}, {u"Eindhoven"_s, u"EIN"_s}, {u"Groningen"_s, u"GRO"_s},
        {u"Utrecht"_s, u"UTR"_s},   {u"Salzburg"_s, u"SAL"_s},  {u"Graz"_s, u"GRA"_s},
        {u"Linz"_s, u"LIN"_s},      {u"Innsbruck"_s, u"INN"_s}, {u"Napoli"_s, u"NAP"_s},
        {u"Torino"_s, u"TOR"_s},    {u"Genova"_s, u"GNV"_s},    {u"Bologna"_s, u"BOL"_s},
        {u"Verona"_s, u"VER"_s},    {u"Parma"_s, u"PAR"_s},     {u"Bari"_s, u"BAR"_s},
        {u"Cagliari"_s, u"CAG"_s},  {u"Glasgow"_s, u"GLA"_s},   {u"Dundee"_s, u"DUN"_s},
        {u"Aberdeen"_s, u"ABE"_s},  {u"Leeds"_s, u"LEE"_s},     {u"Bristol"_s, u"BRI"_s},
        {u"Cardiff"_s, u"CAR"_s},   {u"Dublin"_s, u"DUB"_s},    {u"Cork"_s, u"CRK"_s},
        {u"Belfast"_s, u"BEL"_s},   {u"Limerick"_s, u"LIM"_s},  {u"Žilina"_s, u"ŽIL"_s},
        {u"Košice"_s, u"KOŠ"_s},    {u"Nantes"_s, u"NAN"_s},    {u"Besançon"_s, u"BES"_s},
    };
    // Seven patterns over 60 cities give 420 names for the 180 listed records. The surplus matters
    // because recordNames passes over a name too long for the room a record leaves and needs a
    // shorter one further on.
    static const QStringList patterns = {
        u"FC %1"_s,       u"Sporting %1"_s, u"%1 United"_s,    u"Dinamo %1"_s,
        u"Atlético %1"_s, u"SV %1"_s,       u"Olympique %1"_s,
    };
    // The pattern index is ignored, so "FC Zürich" and "Dinamo Zürich" both get ZÜR. A short name
    // therefore cannot serve as a key to a club.
    return combine(cities, patterns, [](const TeamName& city, qsizetype) { return city.shortName; });
}

// Unlike the clubs, this list is used in the order given here, so the first records get senior
// sides as far as their names fit.
QList<TeamName> nationNames()
{
    // The margin is small: 48 countries by 4 patterns make 192 names for 180 records. Dropping
    // four countries would leave 176, too few to name every listed record.
    static const QList<TeamName> countries = {
        {u"España"_s, u"ESP"_s},      {u"Österreich"_s, u"AUT"_s},    {u"België"_s, u"BEL"_s},
        {u"Türkiye"_s, u"TUR"_s},     {u"Côte d'Ivoire"_s, u"CIV"_s}, {u"Perú"_s, u"PER"_s},
        {u"México"_s, u"MEX"_s},      {u"Panamá"_s, u"PAN"_s},        {u"Haïti"_s, u"HAI"_s},
        {u"Danmark"_s, u"DEN"_s},     {u"Sverige"_s, u"SWE"_s},       {u"Norge"_s, u"NOR"_s},
        {u"Ísland"_s, u"ISL"_s},      {u"Suomi"_s, u"FIN"_s},         {u"Éire"_s, u"IRL"_s},
        {u"Wales"_s, u"WAL"_s},       {u"Scotland"_s, u"SCO"_s},      {u"England"_s, u"ENG"_s},
        {u"France"_s, u"FRA"_s},      {u"Italia"_s, u"ITA"_s},        {u"Portugal"_s, u"POR"_s},
        {u"Deutschland"_s, u"GER"_s}, {u"Schweiz"_s, u"SUI"_s},       {u"Nederland"_s, u"NED"_s},
        {u"Polska"_s, u"POL"_s},      {u"Magyarország"_s, u"HUN"_s},  {u"Hrvatska"_s, u"CRO"_s},
        {u"Slovensko"_s, u"SVK"_s},   {u"România"_s, u"ROU"_s},       {u"Srbija"_s, u"SRB"_s},
        {u"Hellas"_s, u"GRE"_s},      {u"Brasil"_s, u"BRA"_s},        {u"Argentina"_s, u"ARG"_s},
        {u"Uruguay"_s, u"URU"_s},     {u"Paraguay"_s, u"PAR"_s},      {u"Chile"_s, u"CHI"_s},
        {u"Colombia"_s, u"COL"_s},    {u"Ecuador"_s, u"ECU"_s},       {u"Bolivia"_s, u"BOL"_s},
        {u"Malta"_s, u"MLT"_s},       {u"Cymru"_s, u"CYM"_s},         {u"Sénégal"_s, u"SEN"_s},
        {u"Cameroun"_s, u"CMR"_s},    {u"Maroc"_s, u"MAR"_s},         {u"Algérie"_s, u"ALG"_s},
        {u"Tunisie"_s, u"TUN"_s},     {u"Ghana"_s, u"GHA"_s},         {u"Nigeria"_s, u"NGA"_s},
    };
    static const QStringList patterns = {u"%1"_s, u"%1 U21"_s, u"%1 U19"_s, u"%1 B"_s};
    return combine(countries, patterns, [](const TeamName& country, qsizetype pattern) {
        // Matched to patterns by index, so a pattern added above needs its mark here as well;
        // without one the lookup would read past the end of the array.
        static const char16_t* const marks[] = {u"", u"21", u"19", u"B"};
        const QString mark = QString::fromUtf16(marks[pattern]);
        // The mark replaces as many trailing letters as it needs, which keeps the result at three
        // characters. For España, pattern 0 gives ESP, pattern 1 gives "E" + "21" = E21, and
        // pattern 3 gives "ES" + "B" = ESB. England's under-21 side also comes out as E21.
        return country.shortName.left(3 - mark.size()) + mark;
    });
}

// demoTeams indexes this list with position - kListedTeams, which runs from 0 to 18 for 199 listed
// short names, so all 19 entries must be present. Index 1 is passed over: entry 183 stands at
// position 181, after the two dummies before it, and takes DUM instead.
QList<TeamName> spareShortNames()
{
    // Only the short names reach the team data; demoTeams leaves the name of these entries empty.
    return {
        {u"All Stars"_s, u"ALL"_s}, {u"Europe XI"_s, u"EUR"_s}, {u"World XI"_s, u"WLD"_s},
        {u"Americas"_s, u"AME"_s},  {u"Africa"_s, u"AFR"_s},    {u"Asia"_s, u"ASI"_s},
        {u"Oceania"_s, u"OCE"_s},   {u"Classic"_s, u"CLA"_s},   {u"Legends"_s, u"LEG"_s},
        {u"Edit 1"_s, u"ED1"_s},    {u"Edit 2"_s, u"ED2"_s},    {u"Edit 3"_s, u"ED3"_s},
        {u"Edit 4"_s, u"ED4"_s},    {u"Edit 5"_s, u"ED5"_s},    {u"Edit 6"_s, u"ED6"_s},
        {u"Edit 7"_s, u"ED7"_s},    {u"Edit 8"_s, u"ED8"_s},    {u"Edit 9"_s, u"ED9"_s},
        {u"Youth"_s, u"YTH"_s},
    };
}

} // namespace sb::sample::words
