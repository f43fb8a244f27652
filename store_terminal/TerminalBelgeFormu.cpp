/*
 * One form serves several kinds of stock document, and the TerminalBelgeTuru given to the
 * constructor decides which buttons, fields, columns and price rules exist. Lines live in mtSatis;
 * m_giris applies the entry rules to them, girilen gathers them for m_belge to save, and KayitOku
 * fills the form from a stored document. glbDurum decides which actions are open, and m_yuklu
 * holds the document last read or saved. AutoEdit is true while the program itself writes to the
 * table, which keeps the change handlers quiet.
 */
#include "store_terminal/TerminalBelgeFormu.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/DocumentLines.h"
#include "products/FiyatListesiSecim.h"
#include "shell/Screens.h"
#include "stock/movements/NakilFiyatliHesap.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/Dm.h"
#include "store_terminal/SatirGirisi.h"
#include "store_terminal/SatisFiyatListesi.h"
#include "store_terminal/SatisTFG.h"
#include "store_terminal/SecimEkranlari.h"
#include "store_terminal/TerminalBelgesi.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <tuple>
#include <utility>

namespace kaspo {

namespace {

// The order matters beyond the display: Dm->varsayilanpb is used as an index into this list, so a
// default of 1 proposes USD.
const QStringList kParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")};
// the priced purchase's price fields, in the grid's order
const char* const kAlisAlanlari[] = {"ListeFiyat", "Iskonto", "IskTutar", "BCode", "BirimFiyat",
                                     "Tutar",      "KdvOran", "KdvTutar", "TopTutar"};

} // namespace

// The document's lines as the bulk price entry reaches them.
class TerminalBelgeSatirlari : public talvo::DocumentLines {
public:
    explicit TerminalBelgeSatirlari(TFTerminalBelgesi& f) : m_f(f) {}
    talvo::MemTable& lines() override { return *m_f.mtSatis; }
    void postPendingLine() override { m_f.satirKaydet(); }
    void setAutoEdit(bool on) override { m_f.AutoEdit = on; }
    bool tamKdv() const override { return m_f.TamKdv; }
    QString cariNo() const override { return m_f.EdtCariNo->text().trimmed(); }
    QString paraBirimi() const override { return m_f.CbParaBirimi->currentText(); }
    QString glbDurum() const override
    {
        // The state goes out as a text code: new is "1", change is "3", and browsing as well as
        // the empty state give "2".
        return m_f.glbDurum == TFBaseHareket::Ekle       ? QStringLiteral("1")
               : m_f.glbDurum == TFBaseHareket::Degistir ? QStringLiteral("3")
                                                          : QStringLiteral("2");
    }

private:
    TFTerminalBelgesi& m_f;
};

// Dm must exist before the form is built, as the document controller and the line entry are made
// on it. The order inside matters too: the input fields come first, then the table with all its
// fields, then m_giris, which works on that table, and last the grid and the connections.
TFTerminalBelgesi::TFTerminalBelgesi(const TerminalBelgeTuru& tur, QWidget* parent)
    : TFSatirliHareket(parent), m_tur(tur), m_belge(std::make_unique<TerminalBelgesi>(*Dm, tur)),
      m_mt(std::make_unique<talvo::MemTable>())
{
    // The object name is the class name without its namespace and first letter: "kaspo::TFAbc"
    // would give "FAbc".
    setObjectName(tur.sinif().section(QStringLiteral("::"), -1).mid(1));
    setWindowTitle(QString::fromUtf8(tur.tur.baslik));
    Tag = m_tur.formNo();

    // the bar's "UE": only while a document is entered (Tag 1)
    BtnUrunEkle = new QToolButton(cxGroupBox1);
    BtnUrunEkle->setObjectName(QStringLiteral("BtnUrunEkle"));
    BtnUrunEkle->setText(QStringLiteral("UE"));
    talvo::setTag(BtnUrunEkle, 1);
    // The cast result is used directly, so the first item of barSatiri has to stay a QHBoxLayout.
    // Place 4 puts the button among those the base form has already added.
    qobject_cast<QHBoxLayout*>(barSatiri->itemAt(0)->layout())->insertWidget(4, BtnUrunEkle);
    // `yer` counts places in the same layout as "UE" at 4, so the extra buttons are inserted in
    // rising order from 5. `kipli` gives a button the Tag 1 that ties it to entering a document.
    const auto dugme = [this](const char* ad, const char* yazi, bool kipli, int yer) {
        auto* b = new QToolButton(cxGroupBox1);
        b->setObjectName(QLatin1String(ad));
        b->setText(QString::fromUtf8(yazi));
        if (kipli)
            talvo::setTag(b, 1);
        qobject_cast<QHBoxLayout*>(barSatiri->itemAt(0)->layout())->insertWidget(yer, b);
        return b;
    };
    // The buttons of a kind are made only for that kind. For the others the pointers stay null,
    // which is why the connections and click methods test them.
    if (tur.fiyatliNakil()) {
        BtnFytLst = dugme("BtnFytLst", "FytLst", true, 5);
        BtnTfg = dugme("BtnTfg", "TFG", true, 6);
    }
    if (tur.fiyatliAlis()) {
        cxButton1 = dugme("cxButton1", "FytList", true, 5);
        TopluFiyatGirisi = dugme("TopluFiyatGirisi", "TFG", true, 6);
        // old prices work in every mode
        BtnEskiFiyat = dugme("BtnEskiFiyat", "Eski Fiyatlar", false, 7);
    }
    m_satirlar = std::make_unique<TerminalBelgeSatirlari>(*this);
    pmUrunEkle = new QMenu(BtnUrunEkle);
    pmUrunEkle->setObjectName(QStringLiteral("pmUrunEkle"));
    StokKartndan1 = pmUrunEkle->addAction(QStringLiteral("StokKartından"));
    StokKartndan1->setObjectName(QStringLiteral("StokKartndan1"));
    DepoMevcutundan1 = pmUrunEkle->addAction(QStringLiteral("DepoMevcudundan"));
    DepoMevcutundan1->setObjectName(QStringLiteral("DepoMevcutundan1"));

    auto* g = new QGridLayout(cxGroupBox2);
    g->setContentsMargins(2, 2, 2, 2);
    const auto etiket = [&](const QString& yazi, int r, int c) {
        auto* l = new QLabel(yazi, cxGroupBox2);
        g->addWidget(l, r, c);
        return l;
    };
    EdtHareketNo = belgeAlani(cxGroupBox2, "EdtHareketNo", 1);
    EdtTarih = belgeAlani(cxGroupBox2, "EdtTarih");
    // With an input mask the separators belong to the text: an emptied date reads as "..", so a
    // test with isEmpty() would not notice it.
    EdtTarih->setInputMask(QStringLiteral("99.99.9999;_"));
    EdtSaat = belgeAlani(cxGroupBox2, "EdtSaat");
    EdtSaat->setInputMask(QStringLiteral("99:99:99;_"));
    // the priced purchase keeps its time as a change found it
    if (tur.fiyatliAlis())
        talvo::setTag(EdtSaat, 1);
    CbParaBirimi = new QComboBox(cxGroupBox2);
    CbParaBirimi->setObjectName(QStringLiteral("CbParaBirimi"));
    CbParaBirimi->addItems(kParaBirimleri);
    belgeAlanlari(cxGroupBox2, {{&EdtDepoKod, "EdtDepoKod"},
                                {&EdtAciklama, "EdtAciklama"},
                                {&EdtCariNo, "EdtCariNo"},
                                {&EdtCariUnvan, "EdtCariUnvan"},
                                {&EdtMT, "EdtMT"},
                                {&EdtBarkodNo, "EdtBarkodNo"},
                                {&EdtMiktar, "EdtMiktar"}});
    lbMiktar = new QLabel(QStringLiteral("0"), cxGroupBox2);
    lbMiktar->setObjectName(QStringLiteral("lbMiktar"));

    etiket(QStringLiteral("H.NO"), 0, 0);
    g->addWidget(EdtHareketNo, 0, 1);
    g->addWidget(EdtTarih, 0, 2);
    g->addWidget(EdtSaat, 0, 3);
    g->addWidget(CbParaBirimi, 0, 4);
    QLabel* depoEtiketi = etiket(QStringLiteral("DEPO"), 1, 0);
    g->addWidget(EdtDepoKod, 1, 1);
    etiket(QStringLiteral("NOT"), 1, 2);
    g->addWidget(EdtAciklama, 1, 3, 1, 2);
    lblCari = etiket(QStringLiteral("CARİ"), 2, 0);
    g->addWidget(EdtCariNo, 2, 1);
    g->addWidget(EdtCariUnvan, 2, 2, 1, 3);
    lblMT = etiket(QStringLiteral("MT"), 3, 0);
    g->addWidget(EdtMT, 3, 1, 1, 4);
    g->addWidget(EdtBarkodNo, 4, 0, 1, 2);
    g->addWidget(EdtMiktar, 4, 2);
    etiket(QStringLiteral("Mik."), 4, 3);
    g->addWidget(lbMiktar, 4, 4);
    if (tur.fiyatliAlis()) {
        // c runs on through captions and values alike: "Tut." stands in column 0 with its sum in
        // 1, "Kdv." in 2 and 3, "TopTut." in 4 and 5. The tuple carries the address of the member
        // pointer, so the loop sets lbTutar, lbKdvTutar and lbTopTutar themselves.
        int c = 0;
        for (auto [yazi, ad, lb] : {std::tuple{"Tut.", "lbTutar", &lbTutar}, std::tuple{"Kdv.", "lbKdvTutar", &lbKdvTutar},
                                    std::tuple{"TopTut.", "lbTopTutar", &lbTopTutar}}) {
            etiket(QLatin1String(yazi), 5, c++);
            *lb = new QLabel(QStringLiteral("0"), cxGroupBox2);
            (*lb)->setObjectName(QLatin1String(ad));
            g->addWidget(*lb, 5, c++);
        }
    }

    // An empty hesapTipi marks a kind without an account. The fields are hidden and not left out,
    // because girilen and KayitOku read and write them for every kind.
    if (!*tur.hesapTipi)
        for (QWidget* w : {static_cast<QWidget*>(lblCari), static_cast<QWidget*>(EdtCariNo), static_cast<QWidget*>(EdtCariUnvan),
                           static_cast<QWidget*>(CbParaBirimi)})
            w->hide();
    if (!tur.temsilci)
        for (QWidget* w : {static_cast<QWidget*>(lblMT), static_cast<QWidget*>(EdtMT)})
            w->hide();
    if (tur.nakil) {
        // goods leave the source (the user's warehouses) for the destination (any active one)
        EdtGeldigiDepoKod = EdtDepoKod;
        // Both pointers now mean one widget. Shared code goes on using EdtDepoKod, but a search by
        // object name, such as the one that sets the focus after a refused save, finds it as
        // EdtGeldigiDepoKod.
        EdtGeldigiDepoKod->setObjectName(QStringLiteral("EdtGeldigiDepoKod"));
        depoEtiketi->setText(QStringLiteral("GEL.DEPO"));
        EdtGittigiDepoKod = belgeAlani(cxGroupBox2, "EdtGittigiDepoKod");
        etiket(QStringLiteral("GİT.DEPO"), 2, 0);
        g->addWidget(EdtGittigiDepoKod, 2, 1);
        talvo::connectGuarded(EdtGittigiDepoKod, &QLineEdit::editingFinished, this, [this] { EdtGittigiDepoKodExit(); });
        talvo::connectGuarded(belgeAraDugmesi(EdtGittigiDepoKod, "EdtGittigiDepoKodButton"), &QAction::triggered, this,
                              [this] { EdtGittigiDepoKodPropertiesButtonClick(); });
    }

    // mtSatis is a plain pointer to the table that m_mt owns, so it must not be deleted or kept
    // longer than the form.
    mtSatis = m_mt.get();
    // The fields common to all kinds come first, and the price fields follow below. All have to be
    // there before the grid gets the table, because its columns refer to them by name.
    SatirGirisi::alanlariKur(*mtSatis);
    if (tur.fiyatliNakil()) {
        mtSatis->addField(QStringLiteral("BirimFiyat"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
        mtSatis->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    }
    if (tur.fiyatliAlis()) {
        mtSatis->addField(QStringLiteral("ParaBirimi"));
        for (const char* a : kAlisAlanlari)
            mtSatis->addField(QLatin1String(a), QMetaType(QMetaType::Double), QStringLiteral("###,###.00"));
    }
    m_giris = std::make_unique<SatirGirisi>(*Dm, *mtSatis, AutoEdit, SonSiraNo);
    // The warehouse is read from the field at each call, so a warehouse changed halfway through
    // applies to the lines entered after that.
    m_giris->depoKod = [this] { return EdtDepoKod->text().trimmed(); };
    m_giris->kartBarkoduSeriAdet = tur.kartBarkoduSeriAdet;
    m_giris->asortiSatiriDoldurur = tur.asortiSatiriDoldurur;
    m_giris->asortiKalibi = tur.nakil;
    // Set for the priced purchase only, so that the form can add prices once m_giris has filled a
    // line from its card.
    if (tur.fiyatliAlis())
        m_giris->satirDoldu = [this](int row, SatirGirisi::Dolum d) { alisSatiriDoldu(row, int(d)); };
    if (tur.nakil) {
        // a code chosen in the grid, not scanned, is confirmed against the warehouses' stock
        m_giris->stokOnayi = [this](const QString& stokKod) {
            if (Dm->DepoMevcutBilgisi != 1 || !EdtBarkodNo->text().isEmpty())
                return true;
            // the answer is this showing's: its close box counts as "ÇIKIŞ"
            DepoMevcutOK = false;
            TFDepoMevcut f(this);
            f.StokKod = stokKod;
            f.Tip = m_tur.fiyatli ? QStringLiteral("NakilFiyatli") : QStringLiteral("Nakil");
            // The window gets this form as its caller and its answer arrives in DepoMevcutOK; the
            // result of exec() is not looked at.
            f.Cagiran = this;
            f.exec();
            return DepoMevcutOK;
        };
    }
    // m_giris works on the table and does not know the grid, so it moves the cursor through this
    // callback. A row number outside the table is ignored.
    m_giris->unvanaGit = [this](int row) {
        if (row >= 0 && row < mtSatis->rowCount())
            dbgTVSatis->setCurrentCell(row, dbgTVSatis->columnByField(QStringLiteral("Unvan")));
    };

    auto* satirlar = new QVBoxLayout(dbgAlani);
    satirlar->setContentsMargins(0, 0, 0, 0);
    dbgTVSatis = new talvo::GridView(dbgAlani, QStringLiteral("dbgTVSatis"));
    // The lookup hands over the text typed in the cell, which becomes the starting filter of the
    // card search.
    dbgTVSatis->addColumn(QStringLiteral("dbgTVSatisBarkodNo"), QStringLiteral("BarkodNo"), QStringLiteral("BarkodNo"), 70)
        ->setLookup([this](const QString& t) { dbgTVSatisBarkodNoPropertiesButtonClick(t); });
    dbgTVSatis->addColumn(QStringLiteral("dbgTVSatisStokKod"), QStringLiteral("StokKod"), QStringLiteral("StokKod"), 55)
        ->setLookup([this](const QString& t) { dbgTVSatisStokKodPropertiesButtonClick(t); });
    dbgTVSatis->addColumn(QStringLiteral("dbgTVSatisUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 51)
        ->setReadOnly(!tur.unvanDuzenlenir);
    talvo::GridColumn* siraNo =
        dbgTVSatis->addColumn(QStringLiteral("dbgTVSatisSiraNo"), QStringLiteral("SiraNo"), QStringLiteral("SiraNo"), 30);
    siraNo->setVisible(tur.siraNoGorunur);
    siraNo->setReadOnly(true);
    dbgTVSatis->addColumn(QStringLiteral("dbgTVSatisModelKod"), QStringLiteral("ModelKod"), QStringLiteral("ModelKod"), 50)
        ->setVisible(false);
    talvo::GridColumn* miktar =
        dbgTVSatis->addColumn(QStringLiteral("dbgTVSatisMiktar"), QStringLiteral("Miktar"), QStringLiteral("Miktar"), 49);
    miktar->setDisplayFormat(QStringLiteral("###,###"));
    miktar->setFooterSum(tur.basToplam);
    miktar->setFooterFormat(QStringLiteral("###,###"));
    dbgTVSatis->addColumn(QStringLiteral("dbgTVSatisDepoKod"), QStringLiteral("DepoKod"), QStringLiteral("DepoKod"), 50)
        ->setVisible(false);
    // The line number goes behind the columns built so far. Price columns are added after this, so
    // they stand to the right of it.
    if (tur.siraNoGorunur)
        dbgTVSatis->moveColumn(siraNo, dbgTVSatis->columnCount() - 1);
    if (tur.fiyatliAlis()) {
        // Replaces the whole-number footer set above for all kinds, so these calls have to come
        // after the common part.
        miktar->setFooterFormat(QStringLiteral("###,##0.00"));
        miktar->setFooterSum(true);
        dbgTVSatis->addColumn(QStringLiteral("dbgTVSatisParaBirimi"), QStringLiteral("ParaBirimi"), QStringLiteral("PB"), 30)
            ->setReadOnly(true);
        for (const char* a : kAlisAlanlari) {
            const QString alan = QLatin1String(a);
            talvo::GridColumn* c = dbgTVSatis->addColumn(QStringLiteral("dbgTVSatis") + alan, alan, alan, 50);
            c->setDisplayFormat(QStringLiteral("###,###.00"));
            // what follows from the prices is shown, not typed
            const bool hesaplanan = alan == QLatin1String("Iskonto") || alan == QLatin1String("IskTutar") ||
                                    alan.endsWith(QLatin1String("Tutar"));
            c->setReadOnly(hesaplanan);
            c->setVisible(alan != QLatin1String("BirimFiyat"));
            // The ending "Tutar" covers Tutar, KdvTutar and TopTutar as well as IskTutar. Iskonto
            // is read-only like them but gets no footer sum, since it is not an amount.
            if (alan == QLatin1String("IskTutar") || alan.endsWith(QLatin1String("Tutar"))) {
                c->setFooterSum(true);
                c->setFooterFormat(QStringLiteral("###,##0.00"));
            }
        }
    }
    if (tur.fiyatliNakil()) {
        miktar->setFooterFormat(QStringLiteral("###,##0.00"));
        miktar->setDisplayFormat(QStringLiteral("###,##0"));
        dbgTVSatis->addColumn(QStringLiteral("dbgTVSatisBirimFiyat"), QStringLiteral("BirimFiyat"), QStringLiteral("BirimFiyat"), 50)
            ->setDisplayFormat(QStringLiteral("###,##0.00"));
        talvo::GridColumn* tutar =
            dbgTVSatis->addColumn(QStringLiteral("dbgTVSatisTutar"), QStringLiteral("Tutar"), QStringLiteral("Tutar"), 50);
        tutar->setReadOnly(true);
        tutar->setDisplayFormat(QStringLiteral("###,##0.00"));
        tutar->setFooterSum(true);
        tutar->setFooterFormat(QStringLiteral("###,##0.00"));
    }
    dbgTVSatis->setTable(mtSatis);
    // the insert rule: numbered after the last line unless the program numbers it itself
    dbgTVSatis->setNewRowDefaults([this] {
        if (AutoEdit)
            return QVariantMap{{QStringLiteral("Miktar"), 0.0}};
        // SonSiraNo is read but not raised here: with a last number of 4 the new row shows 5, and
        // asking again for defaults still gives 5.
        QVariantMap v{{QStringLiteral("SiraNo"), SonSiraNo + 1}, {QStringLiteral("Miktar"), 0.0}};
        // a new priced purchase line is in the document's currency
        if (m_tur.fiyatliAlis())
            v.insert(QStringLiteral("ParaBirimi"), CbParaBirimi->currentText());
        return v;
    });
    // Leaving a grid row runs the same check as a scan or a save, so the rules for a valid line
    // stay in one place, m_giris.
    dbgTVSatis->setRowPoster([this](int row) { return m_giris->satirOnayla(row); });
    dbgTVSatis->setRowDeleter([this](int) {
        // Queued, so that the quantities are summed once the delete is through and not in the
        // middle of it.
        QMetaObject::invokeMethod(this, [this] { MiktarlariGuncelle(); }, Qt::QueuedConnection);
        return true;
    });
    satirlar->addWidget(dbgTVSatis);
    if (tur.nakil) {
        pmResim = new QMenu(this);
        pmResim->setObjectName(QStringLiteral("pmResim"));
        ResmiGster1 = pmResim->addAction(QStringLiteral("Ürün Resmi"));
        ResmiGster1->setObjectName(QStringLiteral("ResmiGster1"));
        talvo::connectGuarded(ResmiGster1, &QAction::triggered, this, [this] { ResmiGster1Click(); });
        talvo::connectGuarded(dbgTVSatis, &talvo::GridView::rowDoubleClicked, this, [this](int) { dbgTVSatisCellDblClick(); });
    }

    // The lambda below keeps this index, so it must be taken after the last addField, and the
    // field order must not change afterwards.
    const int barkodAlani = mtSatis->fieldIndex(QStringLiteral("BarkodNo"));
    // after the cell's own commit: an expansion may remove the line that carried the code
    connect(
        mtSatis, &talvo::MemTable::valueChanged, this,
        [this, barkodAlani](int row, int field) {
            if (field != barkodAlani || AutoEdit)
                return;
            // AutoEdit is tested when the change happens, but this part runs later from the event
            // loop. The table may have become shorter by then, so the row number is checked again
            // before the barcode rule uses it.
            QMetaObject::invokeMethod(
                this,
                [this, row] {
                    // The queued call has no caller that could catch an error, so guarded deals
                    // with it here and keeps it out of Qt's event loop.
                    talvo::guarded([&] {
                        if (row < mtSatis->rowCount() && m_giris->barkodKurali(row))
                            MiktarlariGuncelle();
                    });
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(mtSatis, &talvo::MemTable::valueChanged, this, [this](int row, int field) {
        if (AutoEdit)
            return;
        const bool miktarAlani = field == mtSatis->fieldIndex(QStringLiteral("Miktar"));
        // the line amount follows its quantity and unit price at once
        if (m_tur.fiyatliAlis())
            alisSatiriDegisti(row, field);
        if (m_tur.fiyatliNakil() && (miktarAlani || field == mtSatis->fieldIndex(QStringLiteral("BirimFiyat")))) {
            // Writing Tutar raises valueChanged again; with AutoEdit true that nested call returns
            // at once. The rollback restores the earlier value even if setValue throws. Example:
            // quantity 3 at 12.50 gives 37.50.
            const QScopedValueRollback sessiz(AutoEdit, true);
            mtSatis->setValue(row, QStringLiteral("Tutar"),
                              mtSatis->value(row, QStringLiteral("Miktar")).toDouble() *
                                  mtSatis->value(row, QStringLiteral("BirimFiyat")).toDouble());
        }
        // Comes last, so that the totals of a priced purchase are summed after alisSatiriDegisti
        // has run for the line.
        if (miktarAlani)
            MiktarlariGuncelle();
    });

    talvo::connectGuarded(BtnEkle, &QToolButton::clicked, this, [this] { BtnEkleClick(); });
    talvo::connectGuarded(BtnDegistir, &QToolButton::clicked, this, [this] { BtnDegistirClick(); });
    talvo::connectGuarded(BtnKaydet, &QToolButton::clicked, this, [this] { BtnKaydetClick(); });
    talvo::connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    // The place in the list is the direction given to Gezin and on to m_belge->gezin: 0 first, 1
    // previous, 2 next, 3 last. Reordering the buttons here would change where they lead.
    const QList<QToolButton*> gezinme{BtnFirst, BtnPrior, BtnNext, BtnLast};
    for (int yon = 0; yon < gezinme.size(); ++yon)
        talvo::connectGuarded(gezinme.at(yon), &QToolButton::clicked, this, [this, yon] { Gezin(yon); });
    talvo::connectGuarded(BtnUrunEkle, &QToolButton::clicked, this, [this] {
        if (glbDurum == Ekle || glbDurum == Degistir)
            pmUrunEkle->popup(QCursor::pos());
    });
    if (BtnFytLst)
        talvo::connectGuarded(BtnFytLst, &QToolButton::clicked, this, [this] { BtnFytLstClick(); });
    if (BtnTfg)
        talvo::connectGuarded(BtnTfg, &QToolButton::clicked, this, [this] { BtnTfgClick(); });
    if (cxButton1) {
        talvo::connectGuarded(cxButton1, &QToolButton::clicked, this, [this] { cxButton1Click(); });
        talvo::connectGuarded(TopluFiyatGirisi, &QToolButton::clicked, this, [this] { TopluFiyatGirisiClick(); });
        talvo::connectGuarded(BtnEskiFiyat, &QToolButton::clicked, this, [this] { BtnEskiFiyatClick(); });
        // `activated` reports only a choice made by the user. Code that calls setCurrentIndex gets
        // no signal and has to call CbParaBirimiPropertiesCloseUp itself, as EdtCariNoExit does.
        talvo::connectGuarded(CbParaBirimi, &QComboBox::activated, this, [this](int) { CbParaBirimiPropertiesCloseUp(); });
    }
    talvo::connectGuarded(StokKartndan1, &QAction::triggered, this, [this] { StokKartndan1Click(); });
    talvo::connectGuarded(DepoMevcutundan1, &QAction::triggered, this, [this] { DepoMevcutundan1Click(); });
    talvo::connectGuarded(EdtHareketNo, &QLineEdit::editingFinished, this, [this] { EdtHareketNoExit(); });
    talvo::connectGuarded(belgeAraDugmesi(EdtHareketNo, "EdtHareketNoButton"), &QAction::triggered, this,
                          [this] { EdtHareketNoPropertiesButtonClick(); });
    koduBagla(EdtCariNo, [this] { EdtCariNoExit(); }, [this] { EdtCariNoPropertiesButtonClick(); });
    koduBagla(EdtDepoKod, [this] { EdtDepoKodExit(); }, [this] { EdtDepoKodPropertiesButtonClick(); });
    talvo::connectGuarded(belgeAraDugmesi(EdtMT, "EdtMTButton"), &QAction::triggered, this,
                          [this] { EdtMTPropertiesButtonClick(); });
    talvo::connectGuarded(EdtBarkodNo, &QLineEdit::textChanged, this, [this] { EdtBarkodNoPropertiesChange(); });
    // The Down key that completes a scan is caught in eventFilter before the field can handle it.
    EdtMiktar->installEventFilter(this);
}

// findChildren searches all levels, so the fields inside the group boxes are cut off too. Only
// connections that have this form as receiver or context are removed.
TFTerminalBelgesi::~TFTerminalBelgesi()
{
    // the dialog's own destructor hides it, and the field losing the focus then would run
    // its exit check on the document controller already gone
    for (QObject* c : findChildren<QObject*>())
        QObject::disconnect(c, nullptr, this, nullptr);
}

bool TFTerminalBelgesi::eventFilter(QObject* o, QEvent* e)
{
    if (o == EdtMiktar && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Down) {
            // The arrow on the numeric pad carries KeypadModifier. Without removing it, the
            // comparison with plain Alt in EdtMiktarKeyDown would miss Alt together with that key.
            const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
            talvo::guarded([&] { EdtMiktarKeyDown(k->key(), mods); });
            // The key counts as used even when the line was refused, so neither the field nor a
            // parent widget reacts to it as well.
            return true;
        }
    }
    return TFBaseHareket::eventFilter(o, e);
}

void TFTerminalBelgesi::FormShow()
{
    TFBaseHareket::FormShow();
    GenelMiktar = 0;
    Dm->LoadGrid(Dm->ExeYolu + QStringLiteral("Grid.ini"), QLatin1String(m_tur.gridBolum), this, dbgTVSatis);
    // the account cache: accounts added elsewhere since the menu opened
    Dm->FillCariList();
    // The maximized flag is added to the present window state, so other state flags are kept.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TFTerminalBelgesi::FormClose()
{
    Dm->SaveGrid(QStringLiteral("grid.ini"), QLatin1String(m_tur.gridBolum), dbgTVSatis);
    TFBaseHareket::FormClose();
}

void TFTerminalBelgesi::durum(const QString& kelime)
{
    DurumDegistir(kelime);
    Temizle(this);
    // Set last, so that it holds whatever the two calls above do to the field. State changes
    // should therefore go through durum and not through DurumDegistir directly.
    EdtCariUnvan->setReadOnly(true);   // the account's name only shows
}

// Empties the lines without setting off the change handlers. SonSiraNo and the totals are not
// touched, so a caller that goes on with the form has to reset them.
void TFTerminalBelgesi::bosalt()
{
    const QScopedValueRollback sessiz(AutoEdit, true);
    mtSatis->clear();
}

// Gives the row still under entry in the grid, or a negative number when there is none; `yeni`
// tells whether that row is a newly inserted one.
int TFTerminalBelgesi::bekleyenSatir(bool* yeni) const
{
    return TFBaseHareket::bekleyenSatir(*dbgTVSatis, *mtSatis, yeni);
}

// Recomputes the totals from the table as a whole and does not add up differences, so an extra
// call does no harm. Changes written while AutoEdit is true do not lead here, so code that alters
// quantities quietly has to call it afterwards.
void TFTerminalBelgesi::MiktarlariGuncelle()
{
    GenelMiktar = m_giris->MiktarlariGuncelle();
    lbMiktar->setText(talvo::fmt::formatFloat(QStringLiteral("###,###"), GenelMiktar));
    if (m_tur.fiyatliAlis()) {
        // summed over every line: no lines, no totals
        const SatisToplami t = satisToplami(*mtSatis);
        GenelTutar = t.GenelTutar;
        GenelKdvTutar = t.GenelKdvTutar;
        GenelTopTutar = t.GenelTopTutar;
        lbTutar->setText(talvo::fmt::formatFloat(QStringLiteral("###,###.00"), GenelTutar));
        lbKdvTutar->setText(talvo::fmt::formatFloat(QStringLiteral("###,###.00"), GenelKdvTutar));
        lbTopTutar->setText(talvo::fmt::formatFloat(QStringLiteral("###,###.00"), GenelTopTutar));
    }
}

// ---- new, change, save ----------------------------------------------------------------------

void TFTerminalBelgesi::BtnEkleClick()
{
    durum(QStringLiteral("Ekle"));
    // Forgetting the loaded document matters because girilen starts from m_yuklu; otherwise header
    // values of the old document would pass into the new one.
    m_yuklu.reset();
    GuidStr.clear();
    Link_FaturaSistemNo = 0;
    // Only a proposal: kaydet returns the number really used, and BtnKaydetClick writes that one
    // into the field.
    EdtHareketNo->setText(m_belge->sonrakiNo());
    EdtTarih->setText(talvo::fmt::dateToStr(TDm::GetSqlDate()));
    EdtSaat->setText(talvo::fmt::timeToStr(TDm::GetSqlTime()));
    lbMiktar->setText(talvo::fmt::formatFloat(QStringLiteral("###,###.00"), 0));
    GenelMiktar = 0;
    EdtDepoKod->setText(m_belge->sonDepo());
    if (EdtGittigiDepoKod)
        EdtGittigiDepoKod->setText(m_belge->sonHedef());
    SonSiraNo = 0;
    m_fiyatHatasi = false;
    yeniBelge();
    if (m_tur.fiyatliAlis()) {
        // no account is proposed; the remembered currency, else the default one; today's selling rates
        IslemKurUsd = Dm->KurSatisUsd;
        IslemKurEur = Dm->KurSatisEur;
        TamKdv = false;
        GenelTutar = GenelKdvTutar = GenelTopTutar = 0;
        const QString pb = m_belge->sonParaBirimi();
        // A remembered currency found in the list wins, so "EUR" selects index 2. Otherwise a
        // default from 0 to 2 is used, and any other default leaves the box without a choice.
        CbParaBirimi->setCurrentIndex(kParaBirimleri.contains(pb) ? int(kParaBirimleri.indexOf(pb))
                                      : Dm->varsayilanpb >= 0 && Dm->varsayilanpb < kParaBirimleri.size() ? Dm->varsayilanpb
                                                                                                          : -1);
        EdtCariNo->clear();
        EdtCariUnvan->clear();
        for (QLabel* l : {lbTutar, lbKdvTutar, lbTopTutar})
            l->setText(talvo::fmt::formatFloat(QStringLiteral("###,###.00"), 0));
    } else if (m_tur.fiyatli) {
        // neither a currency nor an account is preset
        CbParaBirimi->setCurrentIndex(-1);
    } else if (*m_tur.hesapTipi) {
        CbParaBirimi->setCurrentIndex(Dm->varsayilanpb >= 0 && Dm->varsayilanpb < kParaBirimleri.size() ? Dm->varsayilanpb : -1);
        EdtCariNo->setText(Dm->varsayilanmusteri);
        if (!EdtCariNo->text().trimmed().isEmpty() && !EdtCariNoExit())
            return;
    }
    bosalt();
    // The grid has the focus while the blank line is opened, and the barcode field gets it
    // afterwards. The user can scan at once, with a line already waiting in the grid.
    dbgTVSatis->setFocus();
    dbgTVSatis->insertRow();
    EdtBarkodNo->setFocus();
    // Remembered warehouses are checked just like typed ones, so a code that is no longer accepted
    // is noticed before the first line and not at the save.
    if (!AutoEdit && !EdtDepoKod->text().trimmed().isEmpty() && !EdtDepoKodExit())
        return;
    if (!AutoEdit && EdtGittigiDepoKod)
        EdtGittigiDepoKodExit();
}

void TFTerminalBelgesi::BtnDegistirClick()
{
    // the refusal below checks the invoice link too
    if (glbDurum != Gozat || !m_yuklu)
        return;
    // A date that cannot be read leaves tarih invalid, and degistirmeRed receives it like that.
    // The conversion error itself is swallowed on purpose, as the refusal text is the answer the
    // user gets.
    QDate tarih;
    try {
        tarih = talvo::fmt::strToDate(EdtTarih->text());
    } catch (const talvo::ConvertError&) {
    }
    // An empty text means that the change is allowed; any other text is the reason shown, and the
    // form stays in browsing.
    const QString red = m_belge->degistirmeRed(*m_yuklu, tarih);
    if (!red.isEmpty()) {
        talvo::Dialogs::showMessage(red);
        return;
    }
    durum(QStringLiteral("Degistir"));
}

talvo::StokBelgesi TFTerminalBelgesi::girilen() const
{
    talvo::StokBelgesi b;
    // A change starts from the loaded document, so header values without a field on this form
    // survive the save. The lines are rebuilt completely from the table, which is why the copied
    // ones are cleared next.
    if (m_yuklu)
        b = *m_yuklu;
    b.satirlar.clear();
    // A text that is no number becomes 0 here without an error.
    b.hareketNo = EdtHareketNo->text().trimmed().toLongLong();
    b.id = GuidStr;
    b.depoKod = EdtDepoKod->text().trimmed();
    b.hesapNo = EdtCariNo->text().trimmed();
    b.aciklama = EdtAciklama->text();
    b.paraBirimi = CbParaBirimi->currentText();
    if (m_tur.temsilci)
        b.ekBaslik.insert(QStringLiteral("musteritemsilci"), EdtMT->text());
    if (EdtGittigiDepoKod)
        b.ekBaslik.insert(QStringLiteral("gittigidepokod"), EdtGittigiDepoKod->text().trimmed());
    QList<int> sira;
    for (int r = 0; r < mtSatis->rowCount(); ++r)
        sira << r;
    // Row numbers are sorted and not the table, which this const method leaves as it is. The
    // stable sort keeps the table's order among equal numbers: rows 0, 1, 2 with SiraNo 3, 1, 1
    // are saved in the order 1, 2, 0.
    std::stable_sort(sira.begin(), sira.end(), [this](int a, int c) {
        return mtSatis->value(a, QStringLiteral("SiraNo")).toInt() < mtSatis->value(c, QStringLiteral("SiraNo")).toInt();
    });
    for (int r : sira) {
        talvo::StokSatiri s;
        s.siraNo = mtSatis->value(r, QStringLiteral("SiraNo")).toInt();
        s.barkodNo = mtSatis->value(r, QStringLiteral("BarkodNo")).toString().trimmed();
        s.stokKod = mtSatis->value(r, QStringLiteral("StokKod")).toString().trimmed();
        s.modelKod = mtSatis->value(r, QStringLiteral("ModelKod")).toString().trimmed();
        s.unvan = mtSatis->value(r, QStringLiteral("Unvan")).toString();
        s.miktar = mtSatis->value(r, QStringLiteral("Miktar")).toDouble();
        s.ek.insert(QStringLiteral("depokod"), mtSatis->value(r, QStringLiteral("DepoKod")).toString().trimmed());
        // Only the unit price is handed over; the amount of a priced transfer line follows from it
        // and is computed again by KayitOku.
        if (m_tur.fiyatliNakil())
            s.ek.insert(QStringLiteral("birimfiyat"), mtSatis->value(r, QStringLiteral("BirimFiyat")).toDouble());
        if (m_tur.fiyatliAlis())
            for (const char* a : kAlisAlanlari)
                s.ek.insert(QLatin1String(a), mtSatis->value(r, QLatin1String(a)).toDouble());
        // Runs after the common fields of the line are set, and basEkleri likewise after the
        // common header, so the additions of a kind have the filled values before them.
        satirEkleri(r, s);
        b.satirlar << s;
    }
    if (m_tur.fiyatliAlis()) {
        // the document's own rates, kept by a change
        b.kur1 = IslemKurUsd;
        b.kur2 = IslemKurEur;
    }
    basEkleri(b);
    return b;
}

void TFTerminalBelgesi::BtnKaydetClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const bool yeni = glbDurum == Ekle;
    // The invoice link is tested again at the save, because an invoice may have been made while
    // the change was open on this terminal. A new document cannot have one yet.
    if (!yeni) {
        try {
            m_belge->faturaKontrol(EdtHareketNo->text().trimmed().toLongLong());
        } catch (const talvo::StokRed& r) {
            talvo::Dialogs::showMessage(r.message());
            return;
        }
    }
    Dm->ReConn_to_DB();
    // the line under entry is posted first: an empty one is refused too
    bool yeniSatir = false;
    if (const int row = bekleyenSatir(&yeniSatir); row >= 0) {
        // A line that fails the entry rules ends the save here, before anything reaches the
        // database, and the form stays in entry.
        if (!m_giris->satirOnayla(row))
            return;
        dbgTVSatis->postRow();
    }
    // Not const, because kaydet can complete the document: its id is read back below, and the
    // completed copy becomes the new m_yuklu.
    talvo::StokBelgesi b = girilen();
    try {
        const qint64 no = m_belge->kaydet(b, yeni, EdtTarih->text(), EdtSaat->text());
        EdtHareketNo->setText(QString::number(no));
        GuidStr = b.id;
        m_yuklu = b;
        Link_FaturaSistemNo = 0;
    } catch (const talvo::Abort&) {
        // An Abort ends the save without a message of its own; the entered data and the state
        // remain.
        return;
    } catch (const talvo::StokRed& r) {
        talvo::Dialogs::showMessage(r.message());
        // The refusal names the field to correct. It calls the line grid "dbgTV" while the widget
        // here is "dbgTVSatis", hence the translation. With an empty or unknown name the focus
        // stays where it is.
        const QString odak = r.alan() == QLatin1String("dbgTV") ? QStringLiteral("dbgTVSatis") : r.alan();
        if (QWidget* w = odak.isEmpty() ? nullptr : findChild<QWidget*>(odak))
            w->setFocus();
        return;
    } catch (const talvo::Error& e) {
        // After a failure the lines are put back in number order. glbDurum and m_yuklu still have
        // their old values, so the user can correct the entry and save again.
        mtSatis->sort(QStringLiteral("SiraNo"));
        talvo::Dialogs::showMessage(talvo::failureText(QLatin1String(m_tur.kayitHataMesaji), e));
        return;
    }
    // Reached only by a successful save; the handlers of an entered document are closed from here
    // on until a change or a new document begins.
    durum(QStringLiteral("Gozat"));
    MiktarlariGuncelle();
}

void TFTerminalBelgesi::BtnYazdirClick()
{
    // yazdir gets the number and the warehouses but not the lines, so printing is limited to
    // browsing, where the screen shows a stored document.
    if (glbDurum != Gozat)
        return;
    try {
        m_belge->yazdir(EdtHareketNo->text().trimmed().toLongLong(), EdtDepoKod->text().trimmed(),
                        EdtGittigiDepoKod ? EdtGittigiDepoKod->text().trimmed() : QString());
    } catch (const talvo::Error& e) {
        talvo::Dialogs::showMessage(talvo::failureText(QStringLiteral("Yazdırılamadı!"), e));
    }
}

// ---- moves and loading -------------------------------------------------------------------------

void TFTerminalBelgesi::Gezin(int yon)
{
    bool bos = false;
    const std::optional<qint64> no = m_belge->gezin(yon, EdtHareketNo->text(), bos);
    // Two outcomes have to be kept apart: `bos` empties the form and puts it in the empty state,
    // while a missing number without `bos` leaves the document on the screen as it is.
    if (bos) {
        durum(QStringLiteral("Bos"));
        bosalt();
        m_yuklu.reset();
        return;
    }
    if (!no)
        return;
    // the form emptied as for a new document, without its presets (the default account's
    // check, the counter read, a blank line): the loaded document sets every field
    durum(QStringLiteral("Ekle"));
    m_yuklu.reset();
    bosalt();
    // On success KayitOku moves the form on to browsing. If the number can no longer be read, the
    // form remains in the new-document state set above.
    KayitOku(*no);
}

void TFTerminalBelgesi::KayitOku(qint64 no)
{
    // The grid is locked so that nobody types into lines being replaced. The guard unlocks it on
    // each of the returns below and also when reading throws.
    dbgTVSatis->setEnabled(false);
    const auto geri = qScopeGuard([this] { dbgTVSatis->setEnabled(true); });
    const std::optional<talvo::StokBelgesi> b = m_belge->oku(no);
    // An unknown number is no error: the form stays in its present state, and the focus goes to
    // the first field to fill, the account or else the warehouse. Most of the time this is a new
    // document whose number was proposed but is not stored yet.
    if (!b) {
        // the count slip keeps the typed number for a new slip
        if (!m_tur.bilinmeyenNoEkle)
            EdtHareketNo->setText(m_belge->sonrakiNo());
        (*m_tur.hesapTipi ? EdtCariNo : EdtDepoKod)->setFocus();
        return;
    }
    // Kinds that do not show deleted documents end in the empty state. m_yuklu is cleared with it,
    // so BtnDegistirClick has nothing it could open.
    if (b->silindi && !m_tur.silinmisGosterilir) {
        durum(QStringLiteral("Bos"));
        bosalt();
        m_yuklu.reset();
        return;
    }
    {
        // Stored values must arrive as they were saved. With AutoEdit false the change handlers
        // could look up codes again and recompute amounts in the middle of loading.
        const QScopedValueRollback sessiz(AutoEdit, true);
        EdtHareketNo->setText(QString::number(b->hareketNo));
        EdtDepoKod->setText(b->depoKod);
        // a priced transfer saved without an account shows none
        const QString hesap = m_tur.fiyatliNakil() && b->hesapNo == QLatin1String("NAKIL") ? QString() : b->hesapNo;
        EdtCariNo->setText(hesap);
        EdtCariUnvan->setText(hesap.isEmpty() ? QString() : Dm->GetCariUnvanList(hesap));
        EdtAciklama->setText(b->aciklama);
        EdtTarih->setText(talvo::fmt::dateToStr(b->tarih));
        EdtSaat->setText(talvo::fmt::timeToStr(b->saat));
        GuidStr = b->id;
        // A currency outside TL, USD and EUR gives index -1, which shows no choice and reads back
        // as an empty text.
        CbParaBirimi->setCurrentIndex(int(kParaBirimleri.indexOf(b->paraBirimi)));
        EdtMT->setText(b->ekBaslik.value(QStringLiteral("musteritemsilci")).toString());
        if (EdtGittigiDepoKod)
            EdtGittigiDepoKod->setText(b->ekBaslik.value(QStringLiteral("gittigidepokod")).toString().trimmed());
        Link_FaturaSistemNo = b->linkFatura;
        IslemKurUsd = b->kur1.toDouble();
        IslemKurEur = b->kur2.toDouble();
        TamKdv = false;
        m_fiyatHatasi = false;
        mtSatis->clear();
        SonSiraNo = 0;
        mtSatis->beginUpdate();
        for (const talvo::StokSatiri& s : b->satirlar) {
            // loading is whole: a code without a card loads with an empty name
            const QString depo = s.ek.value(QStringLiteral("depokod")).toString().trimmed();
            // A line without a warehouse of its own takes the one from the document's header.
            QVariantMap satir{{QStringLiteral("SiraNo"), s.siraNo},
                              {QStringLiteral("DepoKod"), depo.isEmpty() ? b->depoKod : depo},
                              {QStringLiteral("BarkodNo"), s.barkodNo},
                              {QStringLiteral("StokKod"), s.stokKod},
                              {QStringLiteral("ModelKod"), s.modelKod},
                              {QStringLiteral("Unvan"), s.unvan},
                              {QStringLiteral("Miktar"), s.miktar}};
            if (m_tur.fiyatliAlis()) {
                const auto d = [&s](const char* k) { return s.ek.value(QLatin1String(k)).toDouble(); };
                satir.insert(QStringLiteral("ParaBirimi"), s.ek.value(QStringLiteral("parabirimi")).toString().trimmed());
                satir.insert(QStringLiteral("ListeFiyat"), d("listefiyat"));
                satir.insert(QStringLiteral("Iskonto"), d("iskonto"));
                satir.insert(QStringLiteral("IskTutar"), d("iskontotutar"));
                // Loaded as stored, while BCode below gets the whole price: birimfiyat 60 and
                // bcode 40 show BirimFiyat 60 and BCode 100.
                satir.insert(QStringLiteral("BirimFiyat"), d("birimfiyat"));
                // the price is stored split in two
                satir.insert(QStringLiteral("BCode"), d("bcode") + d("birimfiyat"));
                satir.insert(QStringLiteral("Tutar"), d("tutar"));
                satir.insert(QStringLiteral("KdvOran"), d("kdvoran"));
                satir.insert(QStringLiteral("KdvTutar"), d("kdvtutar"));
                satir.insert(QStringLiteral("TopTutar"), d("toptutar"));
            }
            if (m_tur.fiyatliNakil()) {
                // the amount is recomputed, the stored one is not read
                const double fiyat = s.ek.value(QStringLiteral("birimfiyat")).toDouble();
                satir.insert(QStringLiteral("BirimFiyat"), fiyat);
                satir.insert(QStringLiteral("Tutar"), s.miktar * fiyat);
            }
            mtSatis->appendRow(satir);
            // The highest number counts and not the number of lines: after 1, 2 and 7 the next new
            // line becomes 8, so no number is given twice.
            SonSiraNo = qMax(SonSiraNo, s.siraNo);
        }
        mtSatis->endUpdate();
        mtSatis->sort(QStringLiteral("SiraNo"));
        // Called while AutoEdit is still true, so a kind can fill in its own values without
        // setting off the entry rules.
        yuklendi(*b);
    }
    // Set only when the whole form is filled. From here on a change is checked against this copy
    // and built on it.
    m_yuklu = b;
    durum(QStringLiteral("Gozat"));
    // The table was filled quietly, so the totals have not followed yet and are brought up to date
    // here.
    MiktarlariGuncelle();
}

void TFTerminalBelgesi::EdtHareketNoExit()
{
    // A typed number opens a stored document only from the new-document state; in a change,
    // leaving the field does nothing. AutoEdit keeps the check out while the program itself fills
    // the form.
    if (glbDurum != Ekle || AutoEdit || EdtHareketNo->text().trimmed().isEmpty())
        return;
    // A text that is no number raises a conversion error, which the guarded connection of the
    // field takes care of.
    KayitOku(talvo::fmt::strToInt64(EdtHareketNo->text()));
}

void TFTerminalBelgesi::EdtHareketNoPropertiesButtonClick()
{
    if (glbDurum != Ekle)
        return;
    const QString genislik = *m_tur.hesapTipi ? QStringLiteral("50,50,100,150,150,150,150,150") : QStringLiteral("100,150");
    if (!alanAra(EdtHareketNo, m_belge->numaraAramaSql(), QStringLiteral("HareketNo"), genislik))
        return;
    EdtBarkodNo->setFocus();
    KayitOku(talvo::fmt::strToInt64(Dm->gvListeleReturn1));
}

// ---- account, warehouse, representative ---------------------------------------------------------

bool TFTerminalBelgesi::EdtCariNoExit()
{
    const QString cari = girilenKod(EdtCariNo);
    // An empty account passes this check, so the user can leave the field; whether a document may
    // go without one is not decided here.
    if (cari.isEmpty())
        return true;
    // an account outside the user's customer cards reads as unknown
    const QVariant unvan = m_belge->servis().cariUnvani(cari);
    if (!unvan.isValid() || Dm->GetCariUnvanList(cari).isEmpty()) {
        cariBulunamadi(EdtCariNo, EdtCariUnvan);
        return false;
    }
    EdtCariUnvan->setText(Dm->GetCariUnvanList(cari));
    // The account's own currency is proposed for a new document only. In a change it would relabel
    // prices already entered, and a priced transfer keeps the currency chosen by hand.
    if (glbDurum == Ekle && !m_tur.fiyatliNakil()) {
        const QString pb = Dm->GetCariDefaultPBList(cari).trimmed();
        if (!pb.isEmpty()) {
            CbParaBirimi->setCurrentIndex(int(kParaBirimleri.indexOf(pb)));
            // Setting the index by program sends no `activated` signal, so the work that follows a
            // currency choice is started by hand.
            if (m_tur.fiyatliAlis())
                CbParaBirimiPropertiesCloseUp();
        }
    }
    return true;
}

void TFTerminalBelgesi::EdtCariNoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (ara(QStringLiteral("EdtCariNo"), m_belge->cariAramaSql(), QStringLiteral("KartNo"),
            m_tur.fiyatliNakil() ? QStringLiteral("60,120,120,120,120,120") : QStringLiteral("60,120"),
            EdtCariNo->text())) {
        EdtCariNo->setText(Dm->gvListeleReturn1);
        // setText does not raise editingFinished, so the check that fills in the name and the
        // currency is called directly.
        EdtCariNoExit();
    }
    EdtCariNo->setFocus();
}

bool TFTerminalBelgesi::EdtDepoKodExit()
{
    const QString depo = girilenKod(EdtDepoKod);
    if (depo.isEmpty())
        return true;
    // The name list is asked first, and the database only for a code found there. Because of the
    // ||, kodGecersiz runs only for a bad code, and its result is then the answer of this method.
    return (Dm->GetDepoUnvanList(depo) != QLatin1String("Kayıt Yok") && m_belge->servis().depoGecerli(depo))
           || kodGecersiz(EdtDepoKod);
}

void TFTerminalBelgesi::EdtDepoKodPropertiesButtonClick()
{
    alanAra(EdtDepoKod, m_belge->depoAramaSql(), QStringLiteral("DepoKod"), QStringLiteral("60,120"));
}

bool TFTerminalBelgesi::EdtGittigiDepoKodExit()
{
    if (!EdtGittigiDepoKod || girilenKod(EdtGittigiDepoKod).isEmpty())
        return true;
    // The destination is judged by hedefGecerli and not by the rule for the source, since it need
    // not be one of the user's own warehouses.
    return m_belge->hedefGecerli(EdtGittigiDepoKod->text()) || kodGecersiz(EdtGittigiDepoKod);
}

void TFTerminalBelgesi::EdtGittigiDepoKodPropertiesButtonClick()
{
    if (!EdtGittigiDepoKod || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    if (ara(QStringLiteral("EdtGittigiDepoKod"), QStringLiteral("Select DepoKod, Unvan From sss_kr_Depo Where flgAktif=1"),
            QStringLiteral("DepoKod"), QStringLiteral("60,120"), EdtGittigiDepoKod->text()))
        EdtGittigiDepoKod->setText(Dm->gvListeleReturn1);
    EdtGittigiDepoKod->setFocus();
}

void TFTerminalBelgesi::EdtMTPropertiesButtonClick()
{
    temsilciAra(EdtMT);
}

// ---- line entry ---------------------------------------------------------------------------------

void TFTerminalBelgesi::EdtBarkodNoPropertiesChange()
{
    // This runs on each change of the text, so a code arriving character by character has no
    // effect until barkodTamam accepts it. The cursor then moves on without a key press.
    if (SatirGirisi::barkodTamam(EdtBarkodNo->text()))
        EdtBarkodNoExit();
}

void TFTerminalBelgesi::EdtBarkodNoExit()
{
    // Clearing the field after an accepted line changes its text too; the test for an empty text
    // keeps that from putting a quantity in place and moving the focus.
    if ((glbDurum != Ekle && glbDurum != Degistir) || EdtBarkodNo->text().isEmpty())
        return;
    // One piece is the usual case, so a plain scan needs only the Down key; another quantity is
    // typed over it.
    EdtMiktar->setText(QStringLiteral("1"));
    EdtMiktar->setFocus();
}

void TFTerminalBelgesi::EdtMiktarKeyDown(int key, Qt::KeyboardModifiers mods)
{
    if (key != Qt::Key_Down || mods == Qt::AltModifier || AutoEdit)
        return;
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // tara is told about the row still open in the grid, so that it can use a blank new line, such
    // as the one from BtnEkleClick, and need not add another.
    bool yeni = false;
    const int bekleyen = bekleyenSatir(&yeni);
    if (!m_giris->tara(EdtBarkodNo->text(), EdtMiktar->text(), bekleyen, yeni)) {
        if (EdtMiktar->hasFocus() || !EdtMiktar->text().isEmpty())
            EdtMiktar->setFocus();
        return;
    }
    // The open row is posted before the sort, which rearranges the rows and must not do so beneath
    // an unfinished entry.
    if (bekleyen >= 0 && yeni)
        dbgTVSatis->postRow();
    mtSatis->sort(QStringLiteral("SiraNo"));
    MiktarlariGuncelle();
    // Both fields are emptied and the cursor returns to the barcode, so the next scan can follow
    // without touching the screen.
    EdtBarkodNo->clear();
    EdtMiktar->clear();
    EdtBarkodNo->setFocus();
}

void TFTerminalBelgesi::kartAra(const QString& kontrol, const QString& kolonlar, const QString& genislik, const QString& filtre)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // the kinds that may be sold; none: nothing to offer
    QString cins;
    // value(i) gives an empty text if the flag list is shorter than the code list, so such a kind
    // counts as not for sale.
    for (int i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
        if (Dm->SLCinsList_FlgSatilabilir.value(i) == QLatin1String("1"))
            cins += QStringLiteral(" or (CINSKOD = '%1')").arg(QString(Dm->SLCinsList_Kod.at(i)).replace(QLatin1Char('\''), QStringLiteral("''")));
    // mid(3) cuts the leading " or": kinds A and B leave (CINSKOD = 'A') or (CINSKOD = 'B').
    // Quotes within a code were doubled above, as the codes stand in the SQL text itself. Without
    // any kind, 1=0 lets the search open with no rows.
    cins = cins.isEmpty() ? QStringLiteral("1=0") : cins.mid(3);
    // Both texts go into one arg call, which replaces them in a single pass; a "%1" inside a kind
    // code is then not mistaken for a placeholder. The barcode is returned even when the search
    // began in the StokKod column.
    if (!ara(kontrol, QStringLiteral("Select %1 From SSS_KR_STOKKART Where %2").arg(kolonlar, cins),
             QStringLiteral("Barkod"), genislik, filtre))
        return;
    const int row = dbgTVSatis->currentRow() >= 0 ? dbgTVSatis->currentRow() : dbgTVSatis->insertRow();
    if (row < 0)
        return;
    // Only the barcode is written. The change raises valueChanged, and the queued barcode rule
    // then fills the rest of the line, just as for a typed code.
    mtSatis->setValue(row, QStringLiteral("BarkodNo"), Dm->gvListeleReturn1);
}

void TFTerminalBelgesi::dbgTVSatisBarkodNoPropertiesButtonClick(const QString& filtre)
{
    kartAra(QStringLiteral("dbgTVSatisBarkodNo"), QStringLiteral("Barkod, StokKod, Unvan"), QStringLiteral("20,50,100"),
            filtre);
}

void TFTerminalBelgesi::dbgTVSatisStokKodPropertiesButtonClick(const QString& filtre)
{
    kartAra(QStringLiteral("dbgTVSatisStokKod"), QStringLiteral("StokKod, Unvan, Barkod"), QStringLiteral("50,100,20"),
            filtre);
}

void TFTerminalBelgesi::secimAc(const QString& sinif)
{
    // the picker writes into this screen: the receiver of its caller code while it is open
    if (m_tur.fiyatliAlis() && !EdtDepoKod->text().trimmed().isEmpty() && EdtCariNo->text().trimmed().isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("Cari Seçmeden İşleme Devam Edemezsiniz"));
        return;
    }
    const QString kod = QLatin1String(m_tur.tur.gHT);
    // The picker finds its receiver by the kind's code, so the registration has to stand before
    // stokSecimiAc. The guard takes it away on both returns and after an error, so that no entry
    // is left pointing to a form that may be gone.
    talvo::stokSatirAlicisiEkle(kod, [this] { return static_cast<talvo::StokSatirAlicisi*>(this); }, true);
    const auto birak = qScopeGuard([kod] { talvo::stokSatirAlicisiKaldir(kod, true); });
    StokSecimi secim;
    secim.gHT = kod;
    secim.depoKod = EdtDepoKod->text();
    // True only when the call comes from DepoMevcutundan1Click; the card picker works without
    // looking at the warehouse's stock.
    secim.depoMevcudu = sinif == kStokKartSecim;
    secim.nakil = m_tur.nakil;
    if (!stokSecimiAc(this, secim))
        return;
    MiktarlariGuncelle();
}

void TFTerminalBelgesi::StokKartndan1Click()
{
    secimAc(kStokKartSecimFromKart);
}

void TFTerminalBelgesi::DepoMevcutundan1Click()
{
    secimAc(kStokKartSecim);
}

void TFTerminalBelgesi::dbgTVSatisCellDblClick()
{
    // Browsing is allowed as well, because looking at a picture changes nothing. pmResim exists
    // for transfers only.
    if (pmResim && (glbDurum == Ekle || glbDurum == Degistir || glbDurum == Gozat))
        pmResim->popup(QCursor::pos());
}

void TFTerminalBelgesi::BtnFytLstClick()
{
    if (!BtnFytLst || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    // The open line is posted first, so that it gets its list price too. If the grid refuses it,
    // no price is changed.
    if (const int row = bekleyenSatir(); row >= 0 && !dbgTVSatis->postRow())
        return;
    const std::array<double, 4> oranlar = m_belge->iskontoOranlari(EdtCariNo->text());
    talvo::TFrmFiyatListesiSecim secim(Dm->DbBaglanti, this);
    secim.fiyatlisteno = Dm->KartYetkim(Dm->glbKullaniciAdi, QStringLiteral("FIYATLISTESI"), QStringLiteral("listeno"));
    secim.slcFiyatListe = QStringLiteral(" Select d.tl1,d.tl2,d.usd,d.eur From sss_pr_detfiyatliste d,sss_pr_basfiyatliste b  "
                                         "Where b.listeno=d.listeno and b.ListeNo=:ListeNo and d.Kod=:StokKod ");
    secim.bugun = TDm::GetSqlDate();
    QDoubleSpinBox* alanlar[] = {secim.ed_IskontoOran, secim.ed_IskontoOran2, secim.ed_IskontoOran3, secim.ed_IskontoOran4};
    for (int i = 0; i < 4; ++i)
        alanlar[i]->setValue(oranlar[size_t(i)]);
    secim.exec();
    // List number 0 means that no list was chosen; this and not the result of exec() tells whether
    // to go on.
    if (secim.ListeNo == 0)
        return;
    // only the first discount box is applied
    const double iskonto = secim.ed_IskontoOran->value();
    const QString pb = CbParaBirimi->currentText();
    {
        // With the handlers quiet the amount does not follow the price by itself, so both are
        // written here: a price of 20 and a quantity of 3 give 60.
        const QScopedValueRollback sessiz(AutoEdit, true);
        for (int r = 0; r < mtSatis->rowCount(); ++r) {
            const QVariantMap v = secim.fiyatSatiri(mtSatis->value(r, QStringLiteral("StokKod")).toString().trimmed());
            const double fiyat = talvo::nakilListeFiyati(
                pb,
                talvo::FiyatListesiSatiri{v.value(QStringLiteral("tl1")).toDouble(), v.value(QStringLiteral("tl2")).toDouble(),
                                          v.value(QStringLiteral("usd")).toDouble(), v.value(QStringLiteral("eur")).toDouble()},
                {iskonto, 0, 0, 0});
            mtSatis->setValue(r, QStringLiteral("BirimFiyat"), fiyat);
            mtSatis->setValue(r, QStringLiteral("Tutar"), fiyat * mtSatis->value(r, QStringLiteral("Miktar")).toDouble());
        }
    }
    mtSatis->sort(QStringLiteral("SiraNo"));
}

void TFTerminalBelgesi::BtnTfgClick()
{
    if (!BtnTfg || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    // The dialog reaches the lines through m_satirlar, whose postPendingLine and setAutoEdit
    // provide the posting and the quiet writing that BtnFytLstClick does for itself.
    tfgAc(*Dm, *m_satirlar, QStringLiteral("NakilFiyatli"), this);
    MiktarlariGuncelle();
}

void TFTerminalBelgesi::ResmiGster1Click()
{
    const int row = dbgTVSatis->currentRow();
    if (row < 0 || row >= mtSatis->rowCount())
        return;
    // A line without a model code has no picture to look for and is passed over without a message.
    const QString model = mtSatis->value(row, QStringLiteral("ModelKod")).toString().trimmed();
    if (!model.isEmpty())
        urunResmiGoster(model, this);
}

// ---- the pickers' receiver ------------------------------------------------------------------------

bool TFTerminalBelgesi::satirKaydet()
{
    const int row = dbgTVSatis->currentRow();
    // False tells the caller that there was no current row or that the rules refused it; the row
    // then stays under entry. True needs the consent of both m_giris and the grid.
    if (row < 0 || !m_giris->satirOnayla(row))
        return false;
    return dbgTVSatis->postRow();
}
} // namespace kaspo
