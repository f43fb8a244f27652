/*
 * Two windows for closing productions: a list filtered by closing state, and an approval window
 * that shows one production's cost rows, lets the unit price be edited, and completes, deletes or
 * prints the closing. A double click in the list hands the production's key, model, state and
 * estimate to the approval, which loads its rows through UretimKapatmaService into `maliyet` and
 * copies them into the grid's table. The two are matched by row number, so a price edit goes to
 * `maliyet` first and the new amount comes back to the grid. A successful completion or deletion
 * sets `degisti`, on which the list drops the row.
 */
#include "production/UretimKapatma.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "production/UretimHatti.h"
#include "shell/FormAraclari.h"
#include "shell/Onizleme.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Field names of the approval table, in the order in which satirlariGoster lists its values; a
// field added or moved here has to be added or moved there too. The built-in report reads its
// columns by the same names.
const QStringList& onayAlanlari()
{
    static const QStringList l{QStringLiteral("Istasyon"),  QStringLiteral("Fasoncu"), QStringLiteral("ModelKod"),
                               QStringLiteral("Unvan"),     QStringLiteral("ParaBirimi"), QStringLiteral("DPb"),
                               QStringLiteral("Miktar"),    QStringLiteral("BMiktar"), QStringLiteral("BirimFiyat"),
                               QStringLiteral("Tutar"),     QStringLiteral("MsTip")};
    return l;
}

// Uses the same format as the grid's number columns, so the boxes and the columns show a quantity
// alike.
QString sayi(double v)
{
    return fmt::formatFloat(bicim::kIkiHane, v);
}

} // namespace

TFUretimKapatmaOnay::TFUretimKapatmaOnay(QWidget* parent) : TFBaseForm(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FUretimKapatmaOnay"));
    setWindowTitle(QStringLiteral("Üretim Kapatma Onay"));
    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QGridLayout;
    root->addLayout(ust);
    cbPb = new QComboBox(cxGroupBox1);
    cbPb->setObjectName(QStringLiteral("cbPb"));
    // The first entry is the currency that FormShow selects; the text of the chosen entry is what
    // goes to the service and to KurBul.
    cbPb->addItems({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
    ust->addWidget(new QLabel(QStringLiteral("DPB"), cxGroupBox1), 0, 0);
    ust->addWidget(cbPb, 0, 1);
    // Makes a read-only result box and places it in the grid layout; the values come from Getir,
    // OrtHesapla and the currency change.
    const auto kutu = [&](const char* ad, int satir, int sutun) {
        auto* e = new QLineEdit(cxGroupBox1);
        e->setObjectName(QLatin1String(ad));
        e->setReadOnly(true);
        ust->addWidget(e, satir, sutun);
        return e;
    };
    ust->addWidget(new QLabel(QStringLiteral("Ö. MALİYET"), cxGroupBox1), 1, 0);
    EdtOnOrtBf = kutu("EdtOnOrtBf", 1, 1);
    ust->addWidget(new QLabel(QStringLiteral("G. MALİYET"), cxGroupBox1), 2, 0);
    EdtOrtBf = kutu("EdtOrtBf", 2, 1);
    ust->addWidget(new QLabel(QStringLiteral("FİRE ADET - TUTAR"), cxGroupBox1), 3, 0);
    EdtFireAdet = kutu("EdtFireAdet", 3, 1);
    EdtFireTutar = kutu("EdtFireTutar", 3, 2);
    auto* zarar = new QLabel(QStringLiteral("ZARAR ADET - TUTAR"), cxGroupBox1);
    zarar->setStyleSheet(QStringLiteral("color: red"));
    ust->addWidget(zarar, 4, 0);
    EdtZararAdet = kutu("EdtZararAdet", 4, 1);
    EdtZararTutar = kutu("EdtZararTutar", 4, 2);
    for (QLineEdit* e : {EdtZararAdet, EdtZararTutar})
        e->setStyleSheet(QStringLiteral("color: red"));

    mt = m_mt.get();
    // The fields are untyped variants, so a row can carry texts and numbers just as the service
    // delivers them.
    for (const QString& f : onayAlanlari())
        mt->addField(f, QMetaType(QMetaType::QVariant));
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    const QList<QPair<const char*, const char*>> kolonlar{
        {"Istasyon", "Istasyon"}, {"Fasoncu", "Fasoncu"}, {"ModelKod", "ModelKod"}, {"Unvan", "Unvan"},
        {"ParaBirimi", "Pb"},     {"DPb", "DPb"},         {"Miktar", "Miktar"},     {"BMiktar", "BMiktar"},
        {"BirimFiyat", "Bf"},     {"Tutar", "Tutar"}};
    // MsTip is a field of the table but gets no column here: it serves the report, which groups
    // its rows by it.
    for (const auto& [alan, baslik] : kolonlar) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan),
                                         QLatin1String(baslik), 90);
        c->setReadOnly(QLatin1String(alan) != QLatin1String("BirimFiyat"));
    }
    for (const char* f : {"Miktar", "BMiktar", "BirimFiyat", "Tutar"})
        dbgTV->columnByField(QLatin1String(f))->setDisplayFormat(bicim::kIkiHane);
    for (const char* f : {"Miktar", "BMiktar", "Tutar"})
        dbgTV->columnByField(QLatin1String(f))->setFooterSum(true);
    dbgTV->setTable(mt);
    dbgTV->setEditable(true);   // the unit price only: every other column is read-only
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    root->addWidget(dbgTV, 1);

    auto* dugmeler = new QHBoxLayout;
    root->addLayout(dugmeler);
    // Fills the button members through their addresses, so it has to run before the menu and the
    // connections below use them.
    dugmeleriEkle(dugmeler, cxGroupBox1,
                  {{&BtnKapat, "BtnKapat", "TAMAMLA"},
                   {&BtnSil, "BtnSil", "SİL"},
                   {&BtnYazdir, "BtnYazdir", "YAZDIR"},
                   {&BtnCikis, "BtnCikis", "ÇIKIŞ"}});
    auto* menu = new QMenu(BtnYazdir);
    QAction* duzenle = menu->addAction(QStringLiteral("Düzenle"));
    duzenle->setObjectName(QStringLiteral("Dzenle1"));
    BtnYazdir->setMenu(menu);

    // Reacts to the unit price alone. The amount that mtBirimFiyatValidate writes back also
    // changes the table, but it is another field and does not start a second round.
    connect(mt, &MemTable::valueChanged, this, [this](int row, int field) {
        if (field == mt->fieldIndex(QStringLiteral("BirimFiyat")))
            guarded([&] { mtBirimFiyatValidate(row); });
    });
    // `activated` comes from a choice made by the user and not from setCurrentIndex, so the
    // selection in FormShow does not load the rows twice.
    connectGuarded(cbPb, &QComboBox::activated, this, [this] { cbPbPropertiesCloseUp(); });
    connectGuarded(BtnKapat, &QPushButton::clicked, this, [this] { BtnKapatClick(); });
    connectGuarded(BtnSil, &QPushButton::clicked, this, [this] { BtnSilClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(duzenle, &QAction::triggered, this, [this] { Dzenle1Click(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbgTV, QStringLiteral("UretimKapatmaOnay"));
}

// The grid is a child widget and is destroyed by the base class, after the member m_mt is gone;
// detaching the table here keeps the grid from holding a pointer to a destroyed table.
TFUretimKapatmaOnay::~TFUretimKapatmaOnay()
{
    dbgTV->setTable(nullptr);
}

// The opener has to set KokuEno, ModelKod, Secenek and OnMalTutar before the window is shown.
// Without a positive KokuEno nothing is loaded and the grid stays empty.
void TFUretimKapatmaOnay::FormShow()
{
    TFBaseForm::FormShow();
    izgaraDuzenleriniOku();
    if (KokuEno > 0) {
        cbPb->setCurrentIndex(0);
        Getir();
    }
}

// Rebuilds the table from `maliyet.satirlar`, one row per entry in the same order, which is what
// lets a grid row serve as an index into that list. AutoEdit is up meanwhile, so prices written
// here are not taken for the user's edits.
void TFUretimKapatmaOnay::satirlariGoster()
{
    AutoEdit = true;
    mt->beginUpdate();
    mt->clear();
    for (const KapatmaSatiri& s : std::as_const(maliyet.satirlar))
        mt->appendRow(QVariantList{s.istasyon, s.fasoncu, s.modelKod, s.unvan, s.paraBirimi, s.dpb, s.miktar, s.bmiktar,
                                   s.birimFiyat, s.tutar, s.msTip});
    mt->endUpdate();
    AutoEdit = false;
}

// Loads the costs in the chosen currency and fills the rows and the boxes. It replaces `maliyet`
// as a whole, so unit prices edited before but not yet completed are lost, also when only the
// currency is changed.
void TFUretimKapatmaOnay::Getir()
{
    maliyet = UretimKapatmaService(*Dm).Getir(KokuEno, ModelKod, cbPb->currentText(), OnMalTutar);
    satirlariGoster();
    // The rows are already on screen at this point. With an exchange rate missing, the averages
    // and the loss figures are blanked instead of showing results that rest on it, and the message
    // tells the user.
    if (!maliyet.eksikKur.isEmpty()) {
        for (QLineEdit* e : {EdtOnOrtBf, EdtOrtBf, EdtZararAdet, EdtZararTutar})
            e->clear();
        Dialogs::showMessage(maliyet.eksikKur);
        return;
    }
    OrtHesapla();
    // `fire` is optional: its pair holds the quantity first and the amount second, and it can be
    // read only when present.
    if (maliyet.fire) {
        EdtFireAdet->setText(sayi(maliyet.fire->first));
        EdtFireTutar->setText(sayi(maliyet.fire->second));
    }
    EdtZararAdet->setText(sayi(maliyet.zararAdet()));
    EdtZararTutar->setText(sayi(maliyet.zararTutar()));
    EdtOnOrtBf->setText(sayi(maliyet.onOrtBf()));
}

// Shared by the first load and by each price edit, since the realised average depends on prices
// the user can change.
void TFUretimKapatmaOnay::OrtHesapla()
{
    EdtOrtBf->setText(sayi(maliyet.ortBf()));
}

void TFUretimKapatmaOnay::mtBirimFiyatValidate(int row)
{
    if (AutoEdit)
        return;
    // `maliyet` works out the row's new amount from the price; the grid then gets that result and
    // does no arithmetic of its own. Both are addressed with the same row number.
    maliyet.birimFiyatDegisti(row, mt->value(row, QStringLiteral("BirimFiyat")).toDouble());
    // Marks the write of the amount as the program's own, in the same way as the filling of the
    // rows.
    AutoEdit = true;
    mt->setValue(row, QStringLiteral("Tutar"), maliyet.satirlar.value(row).tutar);
    AutoEdit = false;
    OrtHesapla();
}

// Loads everything again in the new currency, then replaces the estimate that Getir has just
// written by the same value divided by today's rate: an onOrtBf() of 400 at a rate of 40 shows as
// 10.
void TFUretimKapatmaOnay::cbPbPropertiesCloseUp()
{
    Getir();
    // With a rate missing or no estimate there is nothing to convert, so the box shows zero and
    // KurBul is not asked.
    if (!maliyet.eksikKur.isEmpty() || maliyet.onOrtBf() == 0) {
        EdtOnOrtBf->setText(sayi(0));
        return;
    }
    const double k = Dm->KurBul(QDate::currentDate(), cbPb->currentText());
    EdtOnOrtBf->setText(sayi(maliyet.onOrtBf() / k));
}

// Completes the production with the rows as edited in `maliyet`. With no rows there is nothing to
// save, and the window closes with `degisti` untouched, so the list keeps its row.
void TFUretimKapatmaOnay::BtnKapatClick()
{
    if (maliyet.satirlar.isEmpty()) {
        close();
        return;
    }
    // the estimate as shown
    const double onOrt = fmt::strToFloat(EdtOnOrtBf->text().isEmpty() ? QStringLiteral("0") : EdtOnOrtBf->text());
    try {
        // UretimRed derives from Error, so its handler must stand before the general one. A
        // refusal is shown with its bare message, other errors get a heading, and an Abort is
        // passed on without a message here. After a failure the window stays open with the edited
        // prices.
        UretimKapatmaService(*Dm).kapat(KokuEno, ModelKod, maliyet, onOrt);
    } catch (const Abort&) {
        throw;
    } catch (const UretimRed& e) {
        Dialogs::showMessage(e.message());
        return;
    } catch (const Error& e) {
        Dialogs::showMessage(failureText(QStringLiteral("Kayıt Tamamlanamadı!"), e));
        return;
    }
    degisti = true;
    close();
}

void TFUretimKapatmaOnay::BtnSilClick()
{
    try {
        // Passes the change number loaded with the rows, so the service can compare it with the
        // stored one. Refusals are Errors as well and are shown by the same handler.
        UretimKapatmaService(*Dm).sil(KokuEno, ModelKod, maliyet.degisiklikNo);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        // the approval stays open with its rows
        Dialogs::showMessage(e.message());
        return;
    }
    degisti = true;
    close();
}

void TFUretimKapatmaOnay::BtnYazdirClick()
{
    // Secenek is the state the list row had when the window was opened; only 1 may be printed.
    if (Secenek != 1) {
        Dialogs::showMessage(QStringLiteral("Tamamlanmamış Üretim Yazdırılamaz!"));
        return;
    }
    TFOnizleme onizleme(this);
    onizleme.Tip = QStringLiteral("UretimKapatmaOnay");
    report::Report& r = onizleme.frxReport1;
    // A template file, where one exists, takes precedence over the built-in text; the path is
    // handed over in both cases.
    const QString dosya = report::templateFile(QStringLiteral("UretimKapatma"), Dm->ExeYolu);
    if (QFileInfo::exists(dosya))
        r.load(dosya);
    else
        r.loadFromText(yerlesikSablon(), dosya);
    // The data set name and the text names below must match those in the template. The rows come
    // from the grid's table and the two costs from the boxes, so the paper shows what the window
    // shows, currency conversion included.
    r.setDataset(QStringLiteral("frxDBDataset1"), *mt);
    r.setText(QStringLiteral("EdtUretimNo"), QString::number(KokuEno));
    r.setText(QStringLiteral("EdtModelKod"), ModelKod);
    r.setText(QStringLiteral("EdtModelUnvan"), Dm->GetModelKodUnvanList(ModelKod));
    r.setText(QStringLiteral("EdtTarih"), fmt::dateToStr(QDate::currentDate()));
    r.setText(QStringLiteral("EdtOnMaliyet"), EdtOnOrtBf->text());
    r.setText(QStringLiteral("EdtMaliyet"), EdtOrtBf->text());
    // Comes after the data set and the texts, which the report needs when its pages are built, and
    // before the preview is shown.
    r.prepare();
    onizleme.exec();
}

// Opens the designer on the template that printing uses, with the built-in text handed over as
// well. No production data are needed, so unlike printing it does not depend on Secenek.
void TFUretimKapatmaOnay::Dzenle1Click()
{
    report::Report r;
    TFOnizleme::tasarimIcinYukle(r, report::templateFile(QStringLiteral("UretimKapatma"), Dm->ExeYolu), yerlesikSablon());
    TFOnizleme::duzenleyici()(r, this);
}

// The report used when there is no template file. The columns are 40, 30, 12, 12, 24, 24, 22 and
// 26 wide, together 190, which is the 210 of an A4 page less the two margins of 10; widening one
// means narrowing another. Rows are grouped by MsTip with a sum of Tutar per group and one at the
// end.
QString TFUretimKapatmaOnay::yerlesikSablon()
{
    return QStringLiteral(
        "<report>\n"
        "  <page size=\"A4\" orientation=\"portrait\" margins=\"10\" font=\"Arial\" font-size=\"8\">\n"
        "    <band type=\"reportTitle\" height=\"34\">\n"
        "      <text left=\"0\" top=\"0\" width=\"190\" height=\"8\" size=\"13\" bold=\"true\" align=\"center\">GERÇEKLEŞEN "
        "MALİYET FÖYÜ</text>\n"
        "      <text left=\"0\" top=\"10\" width=\"25\" height=\"5\" bold=\"true\">Üretim No</text>\n"
        "      <text name=\"EdtUretimNo\" left=\"25\" top=\"10\" width=\"40\" height=\"5\"></text>\n"
        "      <text left=\"0\" top=\"15\" width=\"25\" height=\"5\" bold=\"true\">Model Kod</text>\n"
        "      <text name=\"EdtModelKod\" left=\"25\" top=\"15\" width=\"40\" height=\"5\"></text>\n"
        "      <text name=\"EdtModelUnvan\" left=\"65\" top=\"15\" width=\"80\" height=\"5\"></text>\n"
        "      <text left=\"0\" top=\"20\" width=\"25\" height=\"5\" bold=\"true\">Tarih</text>\n"
        "      <text name=\"EdtTarih\" left=\"25\" top=\"20\" width=\"40\" height=\"5\"></text>\n"
        "      <text left=\"120\" top=\"10\" width=\"30\" height=\"5\" bold=\"true\">Ön Maliyet</text>\n"
        "      <text name=\"EdtOnMaliyet\" left=\"150\" top=\"10\" width=\"40\" height=\"5\" align=\"right\"></text>\n"
        "      <text left=\"120\" top=\"15\" width=\"30\" height=\"5\" bold=\"true\">Ger. Maliyet</text>\n"
        "      <text name=\"EdtMaliyet\" left=\"150\" top=\"15\" width=\"40\" height=\"5\" align=\"right\"></text>\n"
        "      <text left=\"0\" top=\"28\" width=\"40\" height=\"5\" bold=\"true\" frame=\"b\">Unsur</text>\n"
        "      <text left=\"40\" top=\"28\" width=\"30\" height=\"5\" bold=\"true\" frame=\"b\">Fasoncu</text>\n"
        "      <text left=\"70\" top=\"28\" width=\"12\" height=\"5\" bold=\"true\" frame=\"b\">Pb</text>\n"
        "      <text left=\"82\" top=\"28\" width=\"12\" height=\"5\" bold=\"true\" frame=\"b\">DPb</text>\n"
        "      <text left=\"94\" top=\"28\" width=\"24\" height=\"5\" bold=\"true\" frame=\"b\" align=\"right\">Miktar</text>\n"
        "      <text left=\"118\" top=\"28\" width=\"24\" height=\"5\" bold=\"true\" frame=\"b\" align=\"right\">B.Miktar</text>\n"
        "      <text left=\"142\" top=\"28\" width=\"22\" height=\"5\" bold=\"true\" frame=\"b\" align=\"right\">Bf</text>\n"
        "      <text left=\"164\" top=\"28\" width=\"26\" height=\"5\" bold=\"true\" frame=\"b\" align=\"right\">Tutar</text>\n"
        "    </band>\n"
        "    <band type=\"groupHeader\" condition=\"frxDBDataset1.MsTip\" height=\"6\">\n"
        "      <text left=\"0\" top=\"0\" width=\"80\" height=\"5\" bold=\"true\">[frxDBDataset1.MsTip]</text>\n"
        "    </band>\n"
        "    <band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"5\">\n"
        "      <text left=\"0\" top=\"0\" width=\"40\" height=\"5\">[frxDBDataset1.Istasyon]</text>\n"
        "      <text left=\"40\" top=\"0\" width=\"30\" height=\"5\">[frxDBDataset1.Fasoncu]</text>\n"
        "      <text left=\"70\" top=\"0\" width=\"12\" height=\"5\">[frxDBDataset1.ParaBirimi]</text>\n"
        "      <text left=\"82\" top=\"0\" width=\"12\" height=\"5\">[frxDBDataset1.DPb]</text>\n"
        "      <text left=\"94\" top=\"0\" width=\"24\" height=\"5\" align=\"right\" "
        "format=\"###,##0.00\">[frxDBDataset1.Miktar]</text>\n"
        "      <text left=\"118\" top=\"0\" width=\"24\" height=\"5\" align=\"right\" "
        "format=\"###,##0.00\">[frxDBDataset1.BMiktar]</text>\n"
        "      <text left=\"142\" top=\"0\" width=\"22\" height=\"5\" align=\"right\" "
        "format=\"###,##0.00\">[frxDBDataset1.BirimFiyat]</text>\n"
        "      <text left=\"164\" top=\"0\" width=\"26\" height=\"5\" align=\"right\" "
        "format=\"###,##0.00\">[frxDBDataset1.Tutar]</text>\n"
        "    </band>\n"
        "    <band type=\"groupFooter\" height=\"6\">\n"
        "      <text left=\"94\" top=\"0\" width=\"70\" height=\"5\" bold=\"true\" align=\"right\">[frxDBDataset1.MsTip] "
        "Toplam</text>\n"
        "      <text left=\"164\" top=\"0\" width=\"26\" height=\"5\" bold=\"true\" align=\"right\" frame=\"t\" "
        "format=\"###,##0.00\">[SUM(frxDBDataset1.Tutar)]</text>\n"
        "    </band>\n"
        "    <band type=\"reportSummary\" height=\"7\">\n"
        "      <text left=\"94\" top=\"1\" width=\"70\" height=\"5\" bold=\"true\" align=\"right\">TOPLAM</text>\n"
        "      <text left=\"164\" top=\"1\" width=\"26\" height=\"5\" bold=\"true\" align=\"right\" frame=\"t\" "
        "format=\"###,##0.00\">[SUM(frxDBDataset1.Tutar)]</text>\n"
        "    </band>\n"
        "  </page>\n"
        "</report>\n");
}

TFUretimKapatma::TFUretimKapatma(QWidget* parent) : TFBaseForm(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FUretimKapatma"));
    setWindowTitle(QStringLiteral("Üretim Kapatma"));
    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    root->addLayout(ust);
    // Radio buttons with the same parent exclude one another in Qt, so no button group is needed.
    // None is checked at the start, a case that BtnGetirClick handles.
    const auto secenek = [&](const char* ad, const QString& t) {
        auto* r = new QRadioButton(t, cxGroupBox1);
        r->setObjectName(QLatin1String(ad));
        ust->addWidget(r);
        return r;
    };
    rbKapanmayan = secenek("rbKapanmayan", QStringLiteral("Kapanmayan Üretimler"));
    rbKapatilan = secenek("rbKapatilan", QStringLiteral("Kapatılan Üretimler"));
    rbTumu = secenek("rbTumu", QStringLiteral("Tüm Üretimler"));
    BtnGetir = adliButon(cxGroupBox1, "BtnGetir", QStringLiteral("Getir"));
    BtnCikis = adliButon(cxGroupBox1, "BtnCikis", QStringLiteral("Çıkış"));
    ust->addWidget(BtnGetir);
    ust->addWidget(BtnCikis);
    mt = m_mt.get();
    // The service names the fields it fills. They can be more than the columns shown: Secenek is
    // read on a double click but has no column here.
    for (const QString& f : UretimKapatmaService::listeAlanlari())
        mt->addField(f, QMetaType(QMetaType::QVariant));
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    const QList<QPair<const char*, const char*>> kolonlar{
        {"KokuENo", "KokuENo"}, {"Tarih", "Tarih"},   {"ModelKod", "ModelKod"},          {"Unvan", "Unvan"},
        {"Miktar", "Miktar"},   {"BMiktar", "BMiktar"}, {"TahminiTutar", "Tahmini Tutar"}, {"Tutar", "Gerçekleşen Tutar"}};
    // The headings are decoded as UTF-8 because "Gerçekleşen Tutar" has a letter that Latin-1
    // lacks; the field names are plain ASCII.
    for (const auto& [alan, baslik] : kolonlar)
        dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan), QString::fromUtf8(baslik), 90);
    for (const char* f : {"Miktar", "BMiktar", "TahminiTutar", "Tutar"})
        dbgTV->columnByField(QLatin1String(f))->setDisplayFormat(bicim::kIkiHane);
    dbgTV->columnByField(QStringLiteral("Tarih"))->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    dbgTV->setTable(mt);
    dbgTV->setEditable(false);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    root->addWidget(dbgTV, 1);
    connectGuarded(BtnGetir, &QPushButton::clicked, this, [this] { BtnGetirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });
    izgaraDuzeni(dbgTV, QStringLiteral("UretimKapatma"));
}

// As in the approval window, the grid outlives m_mt and has to let go of the table first.
TFUretimKapatma::~TFUretimKapatma()
{
    dbgTV->setTable(nullptr);
}

void TFUretimKapatma::BtnGetirClick()
{
    // With no option chosen the list is emptied, so rows of an earlier query do not stay on
    // screen.
    if (!rbKapanmayan->isChecked() && !rbKapatilan->isChecked() && !rbTumu->isChecked()) {
        mt->clear();
        return;
    }
    // One of the three is checked here, so the last case can only be rbTumu.
    const KapatmaSecenegi s = rbKapanmayan->isChecked()  ? KapatmaSecenegi::Kapanmayan
                              : rbKapatilan->isChecked() ? KapatmaSecenegi::Kapatilan
                                                         : KapatmaSecenegi::Tumu;
    UretimKapatmaService(*Dm).liste(s, *mt);
}

// Opens the approval for the row and waits for its end. `row` is used again afterwards, so the
// table must keep its order while the approval is open.
void TFUretimKapatma::dbgTVCellDblClick(int row)
{
    if (row < 0 || row >= mt->rowCount())
        return;
    TFUretimKapatmaOnay onay(this);
    // All four values have to be in place before the window is shown, because FormShow loads with
    // them.
    onay.KokuEno = mt->value(row, QStringLiteral("KokuENo")).toLongLong();
    onay.ModelKod = mt->value(row, QStringLiteral("ModelKod")).toString();
    onay.Secenek = mt->value(row, QStringLiteral("Secenek")).toInt();
    onay.OnMalTutar = mt->value(row, QStringLiteral("TahminiTutar")).toDouble();
    // A callable set in onayGoster takes the place of exec() and gets the prepared window; its
    // `degisti` is read in the same way afterwards.
    if (onayGoster)
        onayGoster(onay);
    else
        onay.exec();
    // Drops the row without a new query. A window closed without completing or deleting leaves the
    // list as it was.
    if (onay.degisti)
        mt->removeRow(row);
}

} // namespace talvo
