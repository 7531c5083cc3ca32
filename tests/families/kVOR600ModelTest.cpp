// The kVOR600 model on its plate template: the default rack composed while editing, the code
// derived from the rack, ratings, rack versions, the project view, addresses, dragging, the XML
// copy for image export and the host operations.
#include "families/kVOR600/kVOR600Modules.h"

#include "document/OXmlToolsDoc.h"
#include "model/Drawing.h"
#include "model/Errors.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

using kvor::svg::SvgTextElement;

// The code of the default rack. The steps below overwrite single characters of it: character 8
// holds the panel letter W, and character 18 holds 5, the type of current module number 1, which
// the symbol's value.QIC.18 text also shows.
const QString DefaultCode = QStringLiteral("kVOR600-W-002-02-15XXXXXXXXX-X-22");

// Each test starts from a model in edit mode, composed onto a fresh plate and symbol with all
// three subracks, and with the template's module IDs collected into available. The helpers read
// back texts and attributes, or act through Drawing the way the editor does.
class Rack : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Edit mode and style are set before Compose, so the plate it builds is the edited
        // three-subrack one that the tests below read.
        model.SetEditMode(true);
        // All three subracks shown, so that the third one takes modules.
        model.SetStyleVersion(int(TkVOR600Subrack::rack3));
        // Compose builds plate and symbol from the model and fills available with the module IDs
        // the template offers.
        Drawing::Compose(model, plate, symbol, &available, std::nullopt, nullptr);
    }

    // A missing text yields the marker "<missing>" instead of a null dereference, so a wrong id
    // fails as a readable mismatch.
    QString Text(const QString& aID) const
    {
        const auto text = plate.findText(aID);
        return text ? text->text() : QStringLiteral("<missing>");
    }
    // A missing element gives the same marker. An element without a display attribute gives an
    // empty string, which the state-layer check relies on.
    QString Display(const QString& aID) const
    {
        const SvgElementPtr element = plate.findById(aID);
        return element ? element->attribute(QStringLiteral("display")) : QStringLiteral("<missing>");
    }
    // Places the module through Drawing::ChooseModule, as the editor does; choosing module.X.X
    // empties the slot.
    void Choose(int aSlot, const QString& aModuleID) { Drawing::ChooseModule(model, plate, aSlot, aModuleID); }
    // Redraws plate and symbol and returns the code the model derived, so a step can check the
    // rack's code right after a change.
    QString Refresh()
    {
        Drawing::Refresh(model, plate, symbol);
        return model.Version();
    }
    // Every placed text id of a slot.
    QStringList PlacedIDs(int aSlot) const
    {
        // Collects the id of every text inside the slot's def.X<slot>.text container; an emptied
        // slot gives an empty list.
        QStringList ids;
        TkVORModules::SVGForTextInContainer(plate.findById(QStringLiteral("def.X%1.text").arg(aSlot)),
                                            [&ids](const SvgElementPtr& aText) { ids.append(aText->id()); });
        return ids;
    }

    TkVOR600Modules model;
    SvgDocument plate;
    SvgDocument symbol;
    QStringList available;
};

TEST_F(Rack, TemplateOffersTheCatalogueAndItsGeometry)
{
    // The IDs Compose passed out must match the model's catalogue. 404 is the three-subrack
    // height, and 404 - 130.55 = 273.45 is the two-subrack height that SecondOrThirdSubrackShown
    // expects.
    EXPECT_EQ(available, model.CatalogueModuleIDs());
    EXPECT_DOUBLE_EQ(model.ViewBox().right, 431);
    EXPECT_DOUBLE_EQ(model.ViewBox().bottom, 404);
    EXPECT_DOUBLE_EQ(model.HSubrack(), 130.55);
}

// Loading needs a plate and its geometry. A null plate throws, and a plate with only a figure
// group throws too, but only after the module ID and the view box have been read from it.
TEST(kVOR600Plate, GeometryIsRequired)
{
    TkVOR600Modules model;
    QStringList modules;
    EXPECT_THROW(model.SVGLoadAvailableModules(nullptr, &modules), EAssertionFailed);
    SvgDocument plate;
    plate.loadFromData(QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 50\">"
                                         "<g id=\"module.IO.QBI-40.figure\"/></svg>"));
    EXPECT_THROW(model.SVGLoadAvailableModules(&plate, &modules), EAssertionFailed);
    EXPECT_EQ(modules, QStringList{QStringLiteral("module.IO.QBI-40")});
    EXPECT_DOUBLE_EQ(model.ViewBox().right, 100);
    EXPECT_DOUBLE_EQ(model.ViewBox().bottom, 50);
}

TEST_F(Rack, DefaultRackComposedWhileEditing)
{
    // The code appears both in the model and in the plate's version.kVOR text; the symbol's value
    // texts repeat single code characters, 5 at 18 and 2 at 31.
    EXPECT_EQ(model.Version(), DefaultCode);
    EXPECT_EQ(Text(QStringLiteral("version.kVOR")), DefaultCode);
    EXPECT_EQ(symbol.findText(QStringLiteral("value.QIC.18"))->text(), QStringLiteral("5"));
    EXPECT_EQ(symbol.findText(QStringLiteral("value.Upn.31"))->text(), QStringLiteral("2"));

    // Name texts carry the module names. Address texts carry the slot and the address in four
    // binary digits: address 4 gives 106-0100, and 8 gives 202-1000. Channel ids of QUV-40 and
    // QIC-40 end in address times four plus channel, so AJ1 at address 4 has channels 17 to 20.
    const struct {
        const char* id;
        const char* text;
    } texts[] = {
        {"X101.text.IA.QUV-40.MN.1", "AU1"},         {"X101.text.IA.QUV-40.MN.2", "101-0000"},
        {"X101.text.IA.QUV-40.MD.3", "Un=100 V"},    {"X101.text.IA.QUV-40.IN.1.1", "U1 L1"},
        {"X101.text.IA.QUV-40.IN.4.4", "U11"},       {"X106.text.IA.QIC-40.MN.1", "AJ1"},
        {"X106.text.IA.QIC-40.MN.2", "106-0100"},    {"X106.text.IA.QIC-40.MD.3", "In=5 A, Imax=125 A"},
        {"X106.text.IA.QIC-40.IN.1.17", "I1 L1"},    {"X106.text.IA.QIC-40.IN.4.20", "I11"},
        {"X202.text.IO.QTO-40.MN.1", "YW1"},         {"X202.text.IO.QTO-40.MN.2", "202-1000"},
        {"X202.text.IO.QTO-40.OU.11.3", "-1.1"},     {"X202.text.IO.QTO-40.OU.24.1", "-2.4"},
        {"X204.text.IO.QTO-40.MN.1", "YW2"},         {"X204.text.IO.QTO-40.OU.14.6", "-1.4"},
        {"X204.text.IO.QTO-40.OU.21.4", "-2.1"},     {"X205.text.IO.QTC-40.MN.2", "205-0000"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(Text(QString::fromLatin1(t.id)), QString::fromLatin1(t.text)) << t.id;
    // State elements exist beside the texts for both input and output channels.
    EXPECT_TRUE(plate.findById(QStringLiteral("X106.state.IA.QIC-40.IN.2.18")) != nullptr);
    EXPECT_TRUE(plate.findById(QStringLiteral("X202.state.IO.QTO-40.OU.23.1")) != nullptr);

    TStrings list;
    // Each entry is slot, module ID and name joined by "=", with the address as the item's object.
    // Supplies and the CPU group have no name and address -1; QTC-40 has an address but no name.
    model.GetModules(&list);
    EXPECT_EQ(list.Items(), (QList<TStrings::Item>{
                                {"X101=module.IA.QUV-40=AU1", 0},
                                {"X106=module.IA.QIC-40=AJ1", 4},
                                {"X119=module.PWR.QPS-20-Z1", -1},
                                {"X121=module.PWR.QPS-20-Z2", -1},
                                {"X202=module.IO.QTO-40=YW1", 8},
                                {"X204=module.IO.QTO-40=YW2", 4},
                                {"X205=module.IO.QTC-40", 0},
                                {"X220=module.CPU.QCA-20K", -1},
                                {"X221=module.CPU.QCX-50", -1},
                            }));
}

TEST_F(Rack, PlacingCurrentModulesNamesAndLabelsThem)
{
    // The two new QIC-40 are named by the next free numbers, AJ2 and AJ3. Their channels follow
    // addresses 5 and 6, so X110's channel 2 is 5×4+2 = 22 and X112's channel 4 is 6×4+4 = 28.
    Choose(110, QStringLiteral("module.IA.QIC-40"));
    Choose(112, QStringLiteral("module.IA.QIC-40"));
    EXPECT_EQ(Text(QStringLiteral("X110.text.IA.QIC-40.MN.1")), QStringLiteral("AJ2"));
    EXPECT_EQ(Text(QStringLiteral("X112.text.IA.QIC-40.MN.1")), QStringLiteral("AJ3"));
    // Further current modules take the next free analog address from 4 up: 5 and 6.
    EXPECT_EQ(Text(QStringLiteral("X110.text.IA.QIC-40.MN.2")), QStringLiteral("110-0101"));
    EXPECT_EQ(Text(QStringLiteral("X110.text.IA.QIC-40.IN.2.22")), QStringLiteral("I2 L2"));
    EXPECT_EQ(Text(QStringLiteral("X112.text.IA.QIC-40.IN.4.28")), QStringLiteral("I13"));

    // Emptying X110 frees number 2, which the module chosen next at 302 takes again.
    Choose(110, QStringLiteral("module.X.X"));
    Choose(302, QStringLiteral("module.IA.QIC-40"));
    EXPECT_EQ(Text(QStringLiteral("X302.text.IA.QIC-40.MN.1")), QStringLiteral("AJ2"));
}

// Steps run in order on the same rack, each change building on the last, so a step's expected code
// holds only after all the steps before it.
TEST_F(Rack, CodeDerivedFromTheRack)
{
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* code;
    };
    // SetModuleID sets a slot's module directly, not through Drawing; the Refresh that follows is
    // what derives the code from it.
    const auto fill = [this](int aFirstSlot, int aCount, const char* aID) {
        for (int i = 0; i < aCount; ++i)
            model.SetModuleID(aFirstSlot + i, QString::fromLatin1(aID));
    };
    // Character 8 follows QOP-50 and the chosen panel value; 29 follows the chosen value and
    // QCM-70. Characters 10 to 12 and 14 count modules: ten QCO-40 give A at 10, sixteen QBI-40
    // give G at 14, and a seventeenth leaves it blank. Adding QRX-40, QSX-40 and QUV-40-S turns 17
    // into 4. Character 31 is 2 for the two default supplies, 3 once a QPD-20 joins, X with none
    // and 1 with one QPS-20.
    const Step steps[] = {
        {"panel module present", [&] { Choose(301, QStringLiteral("module.CPU.QOP-50")); },
         "kVOR600-P-002-02-15XXXXXXXXX-X-22"},
        {"S chosen", [&] { model.SetValueOf(QStringLiteral("value.QOP.8"), QStringLiteral("S - montowany")); },
         "kVOR600-S-002-02-15XXXXXXXXX-X-22"},
        {"Y chosen", [&] { model.SetValueOf(QStringLiteral("value.IEC.29"), QStringLiteral("Y")); },
         "kVOR600-S-002-02-15XXXXXXXXX-Y-22"},
        {"PRP module", [&] { Choose(302, QStringLiteral("module.CPU.QCM-70")); }, "kVOR600-S-002-02-15XXXXXXXXX-J-22"},
        {"PRP and panel removed",
         [&] {
             // Taking QCM-70 and QOP-50 out brings back W and X, dropping the S and Y chosen while
             // they were present.
             Choose(302, QStringLiteral("module.X.X"));
             Choose(301, QStringLiteral("module.X.X"));
         },
         "kVOR600-W-002-02-15XXXXXXXXX-X-22"},
        {"ten QCO, three QSO", [&] { fill(303, 10, "module.IO.QCO-40-C"), fill(313, 3, "module.IO.QSO-40-E"); },
         "kVOR600-W-A32-02-15XXXXXXXXX-X-22"},
        {"sixteen QBI", [&] { fill(207, 13, "module.IO.QBI-40"), fill(316, 3, "module.IO.QBI-40"); },
         "kVOR600-W-A32-G2-15XXXXXXXXX-X-22"},
        {"seventeen QBI", [&] { fill(319, 1, "module.IO.QBI-40"); }, "kVOR600-W-A32- 2-15XXXXXXXXX-X-22"},
        {"analog modules of every kind",
         [&] { fill(102, 1, "module.IA.QRX-40"), fill(103, 1, "module.IA.QSX-40"), fill(104, 1, "module.IA.QUV-40-S"); },
         "kVOR600-W-A32- 2-45XXXXXXXXX-X-22"},
        {"a double supply beside the single ones", [&] { fill(116, 1, "module.PWR.QPD-20"); },
         "kVOR600-W-A32- 2-45XXXXXXXXX-X-32"},
        {"no supply", [&] { fill(116, 1, "module.X.X"), fill(119, 1, "module.X.X"), fill(121, 1, "module.X.X"); },
         "kVOR600-W-A32- 2-45XXXXXXXXX-X-X2"},
        {"one single supply", [&] { fill(121, 1, "module.PWR.QPS-20-Z2"); }, "kVOR600-W-A32- 2-45XXXXXXXXX-X-12"},
        {"seventeen QCO, ten QTO",
         [&] {
             // Slots 110 to 116 add seven QCO-40 to the ten, making seventeen, and eight QTO-40
             // join the two default ones, making ten. Both counts leave their characters blank
             // while QSO stays 3, and the supply character keeps 1 from the QPS-20-Z2 in 121.
             fill(110, 7, "module.IO.QCO-40-A");
             for (int slot : {301, 302, 320, 321, 201, 203, 206, 119})
                 fill(slot, 1, "module.IO.QTO-40");
         },
         "kVOR600-W- 3 - 2-45XXXXXXXXX-X-12"},
    };
    for (const Step& step : steps) {
        step.change();
        // The code is checked both in the model and in the refreshed plate text, so the two must
        // agree after every step.
        EXPECT_EQ(Refresh(), QString::fromLatin1(step.code)) << step.what;
        EXPECT_EQ(Text(QStringLiteral("version.kVOR")), QString::fromLatin1(step.code)) << step.what;
    }
}

// Placing QCM-70 hides the CPU's Z133 port group, and emptying its slot shows it again; each
// change needs a Refresh before the display attribute follows.
TEST_F(Rack, PrpModuleHidesTheCpuLanPort)
{
    const QString port = QStringLiteral("module.CPU.QCX-50.Z133");
    EXPECT_EQ(Display(port), QStringLiteral("inline"));
    Choose(301, QStringLiteral("module.CPU.QCM-70"));
    Refresh();
    EXPECT_EQ(Display(port), QStringLiteral("none"));
    Choose(301, QStringLiteral("module.X.X"));
    Refresh();
    EXPECT_EQ(Display(port), QStringLiteral("inline"));
}

TEST_F(Rack, CurrentTypesFollowTheModuleNumbers)
{
    const QString name = QStringLiteral("X106.text.IA.QIC-40.MN.1");
    const QString rating = QStringLiteral("X106.text.IA.QIC-40.MD.3");
    const struct {
        const char* type;
        const char* rating;
    } types[] = {
        {"1", "In=1 A, Imax=25 A"},      {"4", "In=5/1 A, Imax=125/25 A"}, {"5", "In=5 A, Imax=125 A"},
        {"6", "In=1 A, Imax=2 A"},       {"8", "In=5/5 A, Imax=10/125 A"}, {"9", "In=5 A, Imax=10 A"},
        {"X", "?"},
    };
    // Character 18 is the type of module number 1. Each Refresh rewrites its rating text, and the
    // unknown type X gives "?".
    for (const auto& t : types) {
        model.SetValueOf(QStringLiteral("value.QIC.18"), QString::fromLatin1(t.type));
        Refresh();
        EXPECT_EQ(Text(rating), QString::fromLatin1(t.rating)) << t.type;
    }

    // Renamed to AJ3, the module keeps its number: its type stays at position 18.
    model.SetValueOf(QStringLiteral("value.QIC.18"), QStringLiteral("9"));
    // Renaming through the name text to AJ3 keeps module number 1, so type 9 stays at character 18
    // and the rating follows it.
    model.SVGSetAddress(plate, name, QStringLiteral("AJ3"), 4);
    EXPECT_EQ(Refresh(), QStringLiteral("kVOR600-W-002-02-19XXXXXXXXX-X-22"));
    EXPECT_EQ(Text(rating), QStringLiteral("In=5 A, Imax=10 A"));
    EXPECT_EQ(model.ModuleNumber(106), 1);

    // A rating the user typed is kept; a blanked one is refreshed.
    model.SetValueOf(QStringLiteral("value.QIC.18"), QStringLiteral("1"));
    // SVGSetText marks the rating as typed, so Refresh keeps it even though type 1 would give
    // another text.
    model.SVGSetText(plate, rating, QStringLiteral("In=1 A (specjalny)"));
    Refresh();
    EXPECT_EQ(Text(rating), QStringLiteral("In=1 A (specjalny)"));
    // setText goes around the model; a single space counts as blank, so the next Refresh writes
    // the type's rating again.
    plate.findText(rating)->setText(QStringLiteral(" "));
    Refresh();
    EXPECT_EQ(Text(rating), QStringLiteral("In=1 A, Imax=25 A"));

    // A stored module named with a number above ten has no type position.
    TStrings stored;
    stored.Add(QStringLiteral("X106=module.IA.QIC-40=AJ11"), 4);
    // Composing after SetModules rebuilds the plate from the stored list alone, in which X106
    // carries number 11.
    model.SetModules(&stored, nullptr);
    Drawing::Compose(model, plate, symbol, &available, std::nullopt, nullptr);
    EXPECT_EQ(model.ModuleNumber(106), 11);
    // The ten type characters are all X: with only X106 stored under number 11, the default's 5
    // for module 1 is gone, and number 11 has no character of its own.
    EXPECT_EQ(Refresh().mid(Rack600::CurrentTypeBase + 1, Rack600::LastTypedCurrentModule), QStringLiteral("XXXXXXXXXX"));
    EXPECT_EQ(Text(rating), QStringLiteral("?"));
}

TEST_F(Rack, SecondOrThirdSubrackShown)
{
    // A new rack shows two subracks; the fixture shows three, so that the third takes modules.
    EXPECT_EQ(TkVOR600Modules().StyleVersion(), int(TkVOR600Subrack::rack2));
    // Only the view layer of the third level is hidden or shown, and the root viewBox shrinks or
    // grows with it; at 1 the third level shows.
    model.SVGInitStyleVersion(plate, 0);
    const auto root = plate.rootElement();
    EXPECT_EQ(Display(QStringLiteral("kVOR600.view.level3")), QStringLiteral("none"));
    EXPECT_EQ(root->attribute(QStringLiteral("viewBox")), QStringLiteral("0,0,431,273.45"));
    model.SVGInitStyleVersion(plate, 1);
    EXPECT_EQ(model.StyleVersion(), 1);
    EXPECT_EQ(Display(QStringLiteral("kVOR600.view.level3")), QStringLiteral("inline"));
    EXPECT_EQ(root->attribute(QStringLiteral("viewBox")), QStringLiteral("0,0,431,404"));
    EXPECT_EQ(Display(QStringLiteral("kVOR600.state.level3")), QString()) << "the state layer is left alone";
    model.SVGInitStyleVersion(plate, 0);
    EXPECT_EQ(Display(QStringLiteral("kVOR600.view.level3")), QStringLiteral("none"));
    EXPECT_EQ(root->attribute(QStringLiteral("viewBox")), QStringLiteral("0,0,431,273.45"));

    // Without the kVOR600.view.level3 group, the style switch throws EAssertionFailed.
    plate.findById(QStringLiteral("kVOR600.view.level3"))->setId(QStringLiteral("other"));
    EXPECT_THROW(model.SVGInitStyleVersion(plate, 1), EAssertionFailed);
}

TEST_F(Rack, ProjectViewShowsSlotsAndAddresses)
{
    const QStringList addressTexts{"X101.text.IA.QUV-40.MN.2", "X106.text.IA.QIC-40.MN.2", "X202.text.IO.QTO-40.MN.2",
                                   "X205.text.IO.QTC-40.MN.2"};
    const QStringList shown{"101-0000", "106-0100", "202-1000", "205-0000"};
    // With false, the address texts turn blank and the names stay; the model's edit mode is the
    // same afterwards.
    model.SVGSwitchToViewProject(plate, false);
    EXPECT_TRUE(model.EditMode());
    for (const QString& id : addressTexts)
        EXPECT_EQ(Text(id), QStringLiteral(" ")) << id.toStdString();
    EXPECT_EQ(Text(QStringLiteral("X106.text.IA.QIC-40.MN.1")), QStringLiteral("AJ1"));

    // Showing it gives the automatic address to a module placed outside the editor.
    model.SetEditMode(false);
    // Chosen outside edit mode, the QBI-40 gets no address, -1. Showing the project view gives it
    // the first free one, 0, so its address text reads 207-0000.
    Choose(207, QStringLiteral("module.IO.QBI-40"));
    EXPECT_EQ(model.ModuleAddr(207), -1);
    model.SVGSwitchToViewProject(plate, true);
    EXPECT_FALSE(model.EditMode());
    for (int i = 0; i < addressTexts.size(); ++i)
        EXPECT_EQ(Text(addressTexts.at(i)), shown.at(i));
    EXPECT_EQ(Text(QStringLiteral("X207.text.IO.QBI-40.MN.2")), QStringLiteral("207-0000"));

    // A text outside the rack stops the walk; the editing mode comes back all the same.
    const SvgElementPtr stray = kvor::svg::SvgElement::create(QStringLiteral("text"));
    // An X400 text inside the X321 container names a slot outside the rack, so the walk throws
    // EkVORError.
    stray->setId(QStringLiteral("X400.text.IO.QBI-40.MN.2"));
    plate.findById(QStringLiteral("def.X321.text"))->appendChild(stray);
    EXPECT_THROW(model.SVGSwitchToViewProject(plate, true), EkVORError);
    EXPECT_FALSE(model.EditMode());

    // Without the kVOR600.text element, the switch throws EAssertionFailed.
    plate.findById(QStringLiteral("kVOR600.text"))->setId(QStringLiteral("other"));
    EXPECT_THROW(model.SVGSwitchToViewProject(plate, true), EAssertionFailed);
}

TEST_F(Rack, AddressDialogPromptsAndValues)
{
    Choose(207, QStringLiteral("module.IO.QBI-40"));
    Choose(208, QStringLiteral("module.IO.QCO-40-D"));
    // The outputs start with stale values, so each case proves all three are written. Numbered
    // groups prompt with %d, while the QTO group asks for an address, and a CPU text clears prompt
    // and name and gives -1. QCO-40-D shares its prompt with QTC-40, which holds address 0, and is
    // named YZ1 at address 1.
    const struct {
        const char* id;
        const char* prompt;
        const char* name;
        int addr;
    } cases[] = {
        {"X202.text.IO.QTO-40.MN.2", "Adres modułu w grupie wyjść YW", "YW1", 8},
        {"X106.text.IA.QIC-40.MN.1", "%d kolejny w grupie kanałów", "AJ1", 4},
        {"X207.text.IO.QBI-40.MN.2", "%d kolejny w grupie wejść dwustanowych", "AD1", 0},
        {"X208.text.IO.QCO-40-D.MN.2", "%d kolejny w grupie wyjść przekaźnikowych", "YZ1", 1},
        {"X205.text.IO.QTC-40.MN.2", "%d kolejny w grupie wyjść przekaźnikowych", "", 0},
        {"X221.text.CPU.QCX-50.MN.2", "", "", -1},
    };
    for (const auto& c : cases) {
        QString prompt = QStringLiteral("stale");
        QString name = QStringLiteral("stale");
        int addr = 99;
        model.SVGGetAddress(plate, QString::fromLatin1(c.id), prompt, name, addr);
        EXPECT_EQ(prompt, QString::fromUtf8(c.prompt)) << c.id;
        EXPECT_EQ(name, QString::fromLatin1(c.name)) << c.id;
        EXPECT_EQ(addr, c.addr) << c.id;
    }
    QString prompt, name;
    int addr = 0;
    // A slot outside the rack throws EkVORError.
    EXPECT_THROW(model.SVGGetAddress(plate, QStringLiteral("X400.text.IO.QBI-40.MN.2"), prompt, name, addr),
                 EkVORError);
}

TEST_F(Rack, AddressAndNameChanged)
{
    const QString nameID = QStringLiteral("X106.text.IA.QIC-40.MN.1");
    const QString addressID = QStringLiteral("X106.text.IA.QIC-40.MN.2");
    model.SVGSetText(plate, QStringLiteral("X106.text.IA.QIC-40.IN.1.17"), QStringLiteral("Prąd fazy A"));
    model.SVGSetText(plate, QStringLiteral("X106.nom.text.IA.QIC-40.IN.4.20"), QStringLiteral("400/5"));
    // SVGSetAddress on the address text sets name and address together. The module number stays 1,
    // and the name text written this way is not marked as changed.
    model.SVGSetAddress(plate, addressID, QStringLiteral("AJ5"), 6);
    EXPECT_EQ(model.ConfigModule(106), (TkVOR600ModuleConfig{"module.IA.QIC-40", "AJ5", 6, 1}));
    EXPECT_EQ(Text(addressID), QStringLiteral("106-0110"));
    EXPECT_EQ(Text(nameID), QStringLiteral("AJ5"));
    EXPECT_FALSE(plate.findText(nameID)->changed());
    // The I/O are numbered anew for address 6, labelled still by module number 1; typed texts
    // follow their channel.
    for (const char* gone : {"X106.text.IA.QIC-40.IN.1.17", "X106.nom.text.IA.QIC-40.IN.4.20", "X106.state.IA.QIC-40.IN.1.17"})
        EXPECT_EQ(plate.findById(QString::fromUtf8(gone)), nullptr) << gone;
    // Address 6 moves channel 1 from 4×4+1 = 17 to 6×4+1 = 25. The typed text and its changed flag
    // come along, the nominal text of channel 4 moves to 28, and the state element is made anew
    // under the new number.
    EXPECT_EQ(Text(QStringLiteral("X106.text.IA.QIC-40.IN.1.25")), QStringLiteral("Prąd fazy A"));
    EXPECT_TRUE(plate.findText(QStringLiteral("X106.text.IA.QIC-40.IN.1.25"))->changed());
    EXPECT_EQ(Text(QStringLiteral("X106.nom.text.IA.QIC-40.IN.4.28")), QStringLiteral("400/5"));
    // Untyped channel texts are regenerated from module number 1, not from the new address.
    EXPECT_EQ(Text(QStringLiteral("X106.text.IA.QIC-40.IN.2.26")), QStringLiteral("I1 L2"));
    EXPECT_EQ(Text(QStringLiteral("X106.text.IA.QIC-40.IN.4.28")), QStringLiteral("I11"));
    EXPECT_FALSE(plate.findText(QStringLiteral("X106.text.IA.QIC-40.IN.2.26"))->changed());
    EXPECT_NE(plate.findById(QStringLiteral("X106.state.IA.QIC-40.IN.1.25")), nullptr);

    // An empty name gives the module its name text back, made unique.
    model.SVGSetAddress(plate, nameID, QString(), 6);
    EXPECT_EQ(model.ModuleName(106), QStringLiteral("AJ5"));
    Choose(110, QStringLiteral("module.IA.QIC-40"));
    // X110 is first renamed to AJ5, the name X106 already carries, and then given an empty name,
    // which drops the borrowed one.
    model.SVGSetAddress(plate, QStringLiteral("X110.text.IA.QIC-40.MN.1"), QStringLiteral("AJ5"), 1);
    model.SVGSetAddress(plate, QStringLiteral("X110.text.IA.QIC-40.MN.1"), QString(), 1);
    // Number 1 stays with X106, whatever its name: X110 is named by its own number.
    EXPECT_EQ(model.ModuleName(110), QStringLiteral("AJ2"));
    EXPECT_EQ(model.ModuleNumber(110), 2);

    // Only name and address texts change anything.
    model.SVGSetAddress(plate, QStringLiteral("X106.text.IA.QIC-40.IN.1.17"), QStringLiteral("AJ9"), 9);
    EXPECT_EQ(model.ConfigModule(106), (TkVOR600ModuleConfig{"module.IA.QIC-40", "AJ5", 6, 1}));
}

TEST_F(Rack, DraggedModuleKeepsItsTexts)
{
    Choose(207, QStringLiteral("module.IO.QBI-40"));
    // Name AD4 and address 2 are set before the drag. QBI-40 inputs count eight per address, so
    // input 3 at address 2 is 2×8+3 = 19.
    model.SVGSetAddress(plate, QStringLiteral("X207.text.IO.QBI-40.MN.2"), QStringLiteral("AD4"), 2);
    // Inserts the module's texts again after the address change, before the channel text is typed.
    model.SVGInsertCurrentModule(plate, 207);
    model.SVGSetText(plate, QStringLiteral("X207.text.IO.QBI-40.IN.3.19"), QStringLiteral("Q1 zał."));

    // The frame's order: the target gets the module, the texts are copied, the source is emptied.
    model.SetModuleID(210, model.ModuleID(207));
    model.SVGCopyModuleText(plate, 207, 210);
    Choose(207, QStringLiteral("module.X.X"));
    // The target keeps name AD4, address 2 and number 1. Only the slot in the address text
    // changes, to 210-0010, and the typed input text sits under the same channel id with the new
    // slot.
    EXPECT_EQ(model.ConfigModule(210), (TkVOR600ModuleConfig{"module.IO.QBI-40", "AD4", 2, 1}));
    EXPECT_EQ(Text(QStringLiteral("X210.text.IO.QBI-40.MN.1")), QStringLiteral("AD4"));
    EXPECT_EQ(Text(QStringLiteral("X210.text.IO.QBI-40.MN.2")), QStringLiteral("210-0010"));
    EXPECT_EQ(Text(QStringLiteral("X210.text.IO.QBI-40.IN.3.19")), QStringLiteral("Q1 zał."));
    EXPECT_TRUE(PlacedIDs(207).isEmpty());
}

TEST_F(Rack, StoredDrawingComesBackWithNamesAddressesAndTexts)
{
    // The saved state is the module list with addresses plus the list of typed texts. Setting
    // value.QBI.15 to 1 shows up as character 15 of the code.
    Choose(207, QStringLiteral("module.IO.QSO-40-B"));
    model.SVGSetAddress(plate, QStringLiteral("X207.text.IO.QSO-40-B.MN.1"), QStringLiteral("YS7"), 3);
    model.SVGInsertCurrentModule(plate, 207);
    Choose(310, QStringLiteral("module.X.Z2"));
    model.SetValueOf(QStringLiteral("value.QBI.15"), QStringLiteral("1"));
    model.SVGSetText(plate, QStringLiteral("X106.text.IA.QIC-40.IN.2.18"), QStringLiteral("IL2 linii"));
    Refresh();
    TStrings modules, changes;
    model.GetModules(&modules);
    model.SVGGetTextChanges(plate, &changes);

    // The new model gets style, edit mode, code, modules and text changes before composing, and
    // the changes go to Compose as well. The round trip must give the same module list and
    // identical placed texts.
    TkVOR600Modules reopened;
    reopened.SetStyleVersion(model.StyleVersion());
    reopened.SetEditMode(true);
    reopened.SetVersion(model.Version());
    reopened.SetModules(&modules, &changes);
    SvgDocument plate2, symbol2;
    Drawing::Compose(reopened, plate2, symbol2, nullptr, std::nullopt, &changes);
    TStrings modules2;
    reopened.GetModules(&modules2);
    EXPECT_EQ(modules2.Items(), modules.Items());
    // QSO-40-B puts 1 at character 11, and the chosen 1 stands at 15.
    EXPECT_EQ(reopened.Version(), QStringLiteral("kVOR600-W-012-01-15XXXXXXXXX-X-22"));
    EXPECT_EQ(Drawing::PlacedTexts(reopened, plate2), Drawing::PlacedTexts(model, plate));
}

TEST_F(Rack, ThreeFullSubracksComposeAndRefresh)
{
    // The style switch comes first, so that slots of the third subrack take modules.
    model.SVGInitStyleVersion(plate, 1);
    // From an empty rack, so that no two-position module covers a slot still to be filled.
    model.SetModules(nullptr, nullptr);
    // Composed again from the emptied model, so that the loop below fills a bare plate.
    Drawing::Compose(model, plate, symbol, &available, std::nullopt, nullptr);
    int slot = 0;
    // GetNextSlot advances slot through every slot and returns false after the last; odd slots get
    // QBI-40 and even ones QUV-40-S.
    while (model.GetNextSlot(slot))
        Choose(slot, slot % 2 ? QStringLiteral("module.IO.QBI-40") : QStringLiteral("module.IA.QUV-40-S"));
    // With this many modules, the count and analog characters are blank and every current type is
    // X; with no supply, character 31 is X.
    EXPECT_EQ(Refresh(), QStringLiteral("kVOR600-W-000- 2- XXXXXXXXXX-X-X2"));
    // Names run on through all three subracks: X321's QBI-40 is named AD33 and X320's QUV-40-S
    // AU30.
    EXPECT_EQ(Text(QStringLiteral("X321.text.IO.QBI-40.MN.1")), QStringLiteral("AD33"));
    EXPECT_EQ(Text(QStringLiteral("X320.text.IA.QUV-40-S.MN.1")), QStringLiteral("AU30"));
    EXPECT_EQ(Text(QStringLiteral("X320.text.IA.QUV-40-S.MD.3")), QStringLiteral("Un=100 V"));
    // The slot's figure use points at the module's figure in the template.
    EXPECT_EQ(plate.findUse(QStringLiteral("X321.figure"))->reference(), QStringLiteral("module.IO.QBI-40.figure"));
}

// The XML copy that image and SVG exports compose on, outside the editor.
class RackXML : public Rack {
protected:
    IToolsDocumentPtr LoadTemplate()
    {
        // Reads the template named by SVGConnectorsName from resources into a tools document.
        QBuffer resource;
        resource.setData(kvor::svg::readTemplateResource(model.SVGConnectorsName()));
        resource.open(QIODevice::ReadOnly);
        return LoadToolsDocumentFromStream(resource, QStringLiteral("svg"));
    }
    QString Attribute(IToolsDocument& aDoc, const QString& aElement, const QString& aID, const QString& aName)
    {
        // Finds the first element of that name with that id anywhere; "<missing>" marks its
        // absence.
        const TToolsNode node = aDoc.SearchNode(TToolsNode(), aElement, QStringLiteral("id"), aID);
        return node ? aDoc.GetAttribute(node, aName) : QStringLiteral("<missing>");
    }
    QString ViewBox(IToolsDocument& aDoc)
    {
        // FindNode with an empty name gives the root node, whose viewBox is read.
        return aDoc.GetAttribute(aDoc.FindNode(TToolsNode(), QString()), QStringLiteral("viewBox"));
    }
    QString XMLText(IToolsDocument& aDoc, const QString& aID)
    {
        QString text;
        // Reads a text's content through the shared helper, from the tools document rather than
        // the plate.
        TkVORModules::SVGGetText(aDoc, aID, text);
        return text;
    }
};

TEST_F(RackXML, RackVersionDerivationAndAddressTexts)
{
    // Placing QCM-70 is what sets J at character 29 and hides Z133 in the copy.
    Choose(301, QStringLiteral("module.CPU.QCM-70"));
    // The XML drawing of two subracks: the module of the third moves into the second.
    Drawing::MoveModule(model, plate, 301, 206);
    model.SetStyleVersion(int(TkVOR600Subrack::rack2));
    model.SetValueOf(QStringLiteral("value.QIC.18"), QStringLiteral("9"));
    model.SetEditMode(false);
    const IToolsDocumentPtr doc = LoadTemplate();
    // Style first, then modules, then the code: SVGUpdateVersion writes the derived code into the
    // copy's version.kVOR text.
    model.XMLInitStyleVersion(*doc);
    model.XMLInsertCurrentModules(*doc);
    model.SVGUpdateVersion(*doc);

    const QString code = QStringLiteral("kVOR600-W-002-02-19XXXXXXXXX-J-22");
    EXPECT_EQ(model.Version(), code);
    EXPECT_EQ(XMLText(*doc, QStringLiteral("version.kVOR")), code);
    EXPECT_EQ(Attribute(*doc, "g", "kVOR600.view.level3", "display"), QStringLiteral("none"));
    EXPECT_EQ(ViewBox(*doc),
              QStringLiteral("0,0,431,273.45"));
    EXPECT_EQ(Attribute(*doc, "g", "module.CPU.QCX-50.Z133", "display"), QStringLiteral("none"));
    // Type 9, set before the copy is made, gives the same rating as on the plate.
    EXPECT_EQ(XMLText(*doc, QStringLiteral("X106.text.IA.QIC-40.MD.3")), QStringLiteral("In=5 A, Imax=10 A"));
    EXPECT_EQ(XMLText(*doc, QStringLiteral("X106.text.IA.QIC-40.MN.1")), QStringLiteral("AJ1"));
    EXPECT_EQ(XMLText(*doc, QStringLiteral("X106.text.IA.QIC-40.IN.2.18")), QStringLiteral("I1 L2"));
    // Address texts are blank outside the editor; the addresses stay.
    const TToolsNode node =
        doc->SearchNode(TToolsNode(), QStringLiteral("text"), QStringLiteral("id"), QStringLiteral("X106.text.IA.QIC-40.MN.2"));
    ASSERT_TRUE(bool(node));
    EXPECT_EQ(doc->GetValue(node), QStringLiteral(" "));
    EXPECT_EQ(model.ModuleAddr(106), 4);

    // XMLInitStyleVersion takes the style from the model, which the plate call just set to 1, so
    // level3 shows and the viewBox is 404 high.
    model.SVGInitStyleVersion(plate, 1);
    model.XMLInitStyleVersion(*doc);
    EXPECT_EQ(Attribute(*doc, "g", "kVOR600.view.level3", "display"), QStringLiteral("inline"));
    EXPECT_EQ(ViewBox(*doc),
              QStringLiteral("0,0,431,404"));

    // A document without the level group throws.
    const IToolsDocumentPtr bare = LoadToolsDocumentFromXML(QStringLiteral("<svg><g id=\"x\"/></svg>"), QStringLiteral("svg"));
    EXPECT_THROW(model.XMLInitStyleVersion(*bare), EAssertionFailed);
}

// Live data of a host, keyed by class and global number.
TEST_F(Rack, HostNamesStatesAndValues)
{
    // The QBI-40 is set directly and its texts inserted, so it holds address 0 and inputs IN.1.1
    // to IN.8.8.
    model.SetModuleID(207, QStringLiteral("module.IO.QBI-40"));
    model.SVGInsertCurrentModule(plate, 207);
    QStringList asked;
    // Answers in the form "title|comment". Indexes are the id's last number minus one, so
    // ciMeasure 17 is IN.2.18 and ciInput 2 is IN.3.3; everything else gets an empty answer.
    const TGetNameIO names = [&asked](TClassInputOutput aClass, int aIndex, TActionInputOutput) {
        asked.append(QStringLiteral("%1:%2").arg(int(aClass)).arg(aIndex));
        if (aClass == TClassInputOutput::ciMeasure && aIndex == 17)
            return QStringLiteral("IL2 pola|prąd fazy L2");
        if (aClass == TClassInputOutput::ciNominal && aIndex == 17)
            return QStringLiteral("5 A");
        if (aClass == TClassInputOutput::ciInput && aIndex == 2)
            return QStringLiteral("Q1 zał.|wejście");
        return QString();
    };
    // ChangeStyleIO writes the title part into channel texts and marks them changed, and writes
    // the nominal answer into the nom text; an empty answer, as for index 16, keeps the generated
    // label.
    model.ChangeStyleIO(QString(), plate, names);
    EXPECT_EQ(Text(QStringLiteral("X106.text.IA.QIC-40.IN.2.18")), QStringLiteral("IL2 pola"));
    EXPECT_TRUE(plate.findText(QStringLiteral("X106.text.IA.QIC-40.IN.2.18"))->changed());
    EXPECT_EQ(Text(QStringLiteral("X106.nom.text.IA.QIC-40.IN.2.18")), QStringLiteral("5 A"));
    EXPECT_EQ(Text(QStringLiteral("X106.text.IA.QIC-40.IN.1.17")), QStringLiteral("I1 L1"));
    // Only analog modules are asked; name, address and rating texts with index -1.
    EXPECT_TRUE(asked.contains(QStringLiteral("4:-1")));
    EXPECT_TRUE(asked.contains(QStringLiteral("4:0")));
    EXPECT_FALSE(asked.contains(QStringLiteral("0:2")));

    QString title, comment;
    // The host answer is split at "|" into title and comment; a name text gets neither.
    model.GetTextDescription(QStringLiteral("X106.text.IA.QIC-40.IN.2.18"), title, comment, names,
                             TActionInputOutput::acGetText);
    EXPECT_EQ(std::pair(title, comment), std::pair(QStringLiteral("IL2 pola"), QStringLiteral("prąd fazy L2")));
    model.GetStateDescription(QStringLiteral("X207.state.IO.QBI-40.IN.3.3"), title, comment, names,
                              TActionInputOutput::acGetState);
    EXPECT_EQ(std::pair(title, comment), std::pair(QStringLiteral("Q1 zał."), QStringLiteral("wejście")));
    model.GetTextDescription(QStringLiteral("X106.text.IA.QIC-40.MN.1"), title, comment, names,
                             TActionInputOutput::acGetText);
    EXPECT_EQ(std::pair(title, comment), std::pair(QString(), QString()));

    QStringList checked;
    // The callback sees every channel with its class, index and current text; untouched channels
    // carry generated labels such as AD1-3.
    model.SVGCheckCompatibility(plate, [&checked](TClassInputOutput aClass, int aIndex, const QString&, const QString& aText) {
        checked.append(QStringLiteral("%1:%2:%3").arg(int(aClass)).arg(aIndex).arg(aText));
        return true;
    });
    EXPECT_TRUE(checked.contains(QStringLiteral("4:17:IL2 pola")));
    EXPECT_TRUE(checked.contains(QStringLiteral("0:2:AD1-3")));
    EXPECT_TRUE(checked.contains(QStringLiteral("1:2:YW1-1")));
    EXPECT_TRUE(checked.contains(QStringLiteral("1:3:YW2-2")));

    // The predicate's answer picks the LED: true gives green for an input and red for an output,
    // false gives gray.
    model.SVGRenderState(plate, [](TClassInputOutput aClass, int aIndex) {
        return (aClass == TClassInputOutput::ciInput && aIndex == 2) || (aClass == TClassInputOutput::ciOutput && aIndex == 0);
    });
    const auto href = [this](const char* aID) {
        const auto use = plate.findUse(QString::fromLatin1(aID));
        return use ? use->reference() : QStringLiteral("<missing>");
    };
    EXPECT_EQ(href("X207.state.IO.QBI-40.IN.3.3"), QStringLiteral("LED_green"));
    EXPECT_EQ(href("X207.state.IO.QBI-40.IN.4.4"), QStringLiteral("LED_gray"));
    EXPECT_EQ(href("X202.state.IO.QTO-40.OU.21.1"), QStringLiteral("LED_red"));
    EXPECT_EQ(href("X202.state.IO.QTO-40.OU.11.3"), QStringLiteral("LED_gray"));

    // The meter value for index 16 lands in the state text of IN.1.17.
    model.SVGRenderMeterValue(plate, [](TClassInputOutput, int aIndex, TActionInputOutput) {
        return aIndex == 16 ? QStringLiteral("4,98 A") : QString();
    });
    EXPECT_EQ(Text(QStringLiteral("X106.state.IA.QIC-40.IN.1.17")), QStringLiteral("4,98 A"));
}

} // namespace
