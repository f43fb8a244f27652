/*
 * Shows the user's production tasks in one grid and the materials of a double-clicked task in a
 * second, then turns ticks and typed amounts into service calls. Listele fills mt in step with
 * m_gorevler, so a table row number is also the index of its task. dbgCellDblClick loads mtDetay
 * and stores the task in m_gosterilen; the reservation and order buttons do nothing until that is
 * set. Both collect their rows through isaretliMalzemeler before calling GorevListesiService,
 * where the SQL is kept.
 */
#include "production/GorevListesi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "production/ModelResmi.h"
#include "production/UretimBelgesi.h"
#include "shell/FormAraclari.h"
#include "shell/GridYazdir.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvo {

// The member tables are made first, because the raw pointers mt and mtDetay and both grids refer
// to them. Field order matters throughout: Listele and dbgCellDblClick append rows as plain value
// lists, matched to the fields by position.
TFGorevListesi::TFGorevListesi(QWidget* parent)
    : TFBaseForm(parent), m_mt(std::make_unique<MemTable>()), m_mtDetay(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FGorevListesi"));
    setWindowTitle(QStringLiteral("Görev Listesi"));
    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    root->addLayout(ust);
    const auto secenek = [&](const char* ad, const QString& metin) {
        auto* r = new QRadioButton(metin, cxGroupBox1);
        r->setObjectName(QLatin1String(ad));
        ust->addWidget(r);
        return r;
    };
    RbAktif = secenek("RbAktif", QStringLiteral("Aktif Görevler"));
    RbPasif = secenek("RbPasif", QStringLiteral("Pasif Görevler"));
    RbTum = secenek("RbTum", QStringLiteral("Tüm Görevler"));
    // Fills the button members through their addresses, so it has to run before the connections at
    // the end of the constructor use them.
    dugmeleriEkle(ust, cxGroupBox1,
                  {{&BtnGorevTamamla, "BtnGorevTamamla", "Görevi Tamamla"},
                   {&BtnRezerv, "BtnRezerv", "REZERV"},
                   {&BtnSiparis, "BtnSiparis", "SİPARİŞ"},
                   {&BtnAnaListe, "BtnAnaListe", "Ana Listeyi Yazdır"},
                   {&BtnDetayListe, "BtnDetayListe", "Detay Listeyi Yazdır"}});
    ust->addStretch(1);

    // Borrowed from m_mt, which keeps ownership. A field added or moved here needs the same change
    // in the list that Listele appends.
    mt = m_mt.get();
    mt->addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt->addField(QStringLiteral("Tip"));
    mt->addField(QStringLiteral("KokuENo"), QMetaType(QMetaType::LongLong));
    mt->addField(QStringLiteral("SiparisNo"), QMetaType(QMetaType::LongLong));
    mt->addField(QStringLiteral("ModelKod"));
    mt->addField(QStringLiteral("Unsur"));
    mt->addField(QStringLiteral("PlanlananTarih"), QMetaType(QMetaType::QDateTime), QStringLiteral("dd.mm.yyyy"));
    mt->addField(QStringLiteral("SysKullanici"));
    mt->addField(QStringLiteral("SysTarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    dbg = new GridView(cxGroupBox1, QStringLiteral("dbg"));
    for (const QString& f : mt->fieldNames()) {
        GridColumn* c = dbg->addColumn(QStringLiteral("dbg") + f, f, f, 90);
        // The tick is the one cell the user may change; the other columns are task data and stay
        // read-only.
        c->setReadOnly(f != QLatin1String("Onay"));
    }
    dbg->setTable(mt);
    dbg->setEditable(true);
    root->addWidget(dbg, 1);

    auto* alt = new QHBoxLayout;
    root->addLayout(alt, 1);
    mtDetay = m_mtDetay.get();
    for (const char* f : {"UStokKod", "Istasyon", "KStokKod"})
        mtDetay->addField(QLatin1String(f));
    for (const char* f : {"Miktar", "Mevcut", "Gereken"})
        mtDetay->addField(QLatin1String(f), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    // typed text, read by the session's number rules when a document is made from it
    mtDetay->addField(QStringLiteral("Deger"));
    mtDetay->addField(QStringLiteral("Rezerve"), QMetaType(QMetaType::Bool));
    mtDetay->addField(QStringLiteral("Siparis"), QMetaType(QMetaType::Bool));
    dbg1 = new GridView(cxGroupBox1, QStringLiteral("dbg1"));
    for (const QString& f : mtDetay->fieldNames()) {
        GridColumn* c = dbg1->addColumn(QStringLiteral("dbg1") + f, f, f, 90);
        // These three columns stay editable because isaretliMalzemeler reads them back as the
        // user's input; the computed figures beside them are for reading.
        c->setReadOnly(f != QLatin1String("Deger") && f != QLatin1String("Rezerve") && f != QLatin1String("Siparis"));
    }
    dbg1->setTable(mtDetay);
    dbg1->setEditable(true);
    alt->addWidget(dbg1, 3);
    imgResim = new QLabel(cxGroupBox1);
    imgResim->setObjectName(QStringLiteral("imgResim"));
    imgResim->setMinimumSize(160, 160);
    imgResim->setScaledContents(true);
    alt->addWidget(imgResim, 1);

    // A switch of radio buttons emits toggled twice, once for the button going off and once for
    // the one going on. Acting on the latter alone runs the query once per switch.
    for (QRadioButton* r : {RbAktif, RbPasif, RbTum})
        connectGuarded(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                Listele();
        });
    connectGuarded(BtnGorevTamamla, &QPushButton::clicked, this, [this] { BtnGorevTamamlaClick(); });
    connectGuarded(BtnRezerv, &QPushButton::clicked, this, [this] { BtnRezervClick(); });
    connectGuarded(BtnSiparis, &QPushButton::clicked, this, [this] { BtnSiparisClick(); });
    connectGuarded(BtnAnaListe, &QPushButton::clicked, this, [this] { BtnAnaListeClick(); });
    connectGuarded(BtnDetayListe, &QPushButton::clicked, this, [this] { BtnDetayListeClick(); });
    connectGuarded(dbg, &GridView::rowDoubleClicked, this, [this](int row) { dbgCellDblClick(row); });
    izgaraDuzeni(dbg, QStringLiteral("GorevListesi"));
    izgaraDuzeni(dbg1, QStringLiteral("GorevListesiDetay"));
}

// The unique_ptr tables are destroyed as soon as this body ends, while the grids live on as child
// widgets until the base class is torn down. Detaching first keeps the grids from pointing at
// freed tables.
TFGorevListesi::~TFGorevListesi()
{
    dbg->setTable(nullptr);
    dbg1->setTable(nullptr);
}

void TFGorevListesi::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(QStringLiteral("TFGorevListesi"), this);
    // setChecked emits toggled only when the state changes. If RbAktif is already on, nothing
    // would fire, so Listele is called directly; otherwise checking it triggers the listing.
    // Either way the form opens on the open tasks with one fresh query.
    if (RbAktif->isChecked())
        Listele();
    else
        RbAktif->setChecked(true);
}

void TFGorevListesi::FormClose()
{
    TFBaseForm::FormClose();
    // Clears the registration only while it still points here, so closing this form cannot remove
    // another instance registered since.
    if (Screens::instance(QStringLiteral("TFGorevListesi")) == this)
        Screens::setInstance(QStringLiteral("TFGorevListesi"), nullptr);
}

// Reloads the tasks for the chosen state; with no radio button checked it falls back to Aktif. The
// query runs before the table is touched, so if it throws, the old rows stay.
void TFGorevListesi::Listele()
{
    const GorevDurumu durum = RbPasif->isChecked() ? GorevDurumu::Pasif
                              : RbTum->isChecked() ? GorevDurumu::Tum
                                                   : GorevDurumu::Aktif;
    m_gorevler = GorevListesiService(*Dm).gorevler(Dm->glbKullaniciAdi, durum);
    mt->beginUpdate();
    mt->clear();
    // Values follow the field order set in the constructor, starting with an unticked Onay. Rows
    // are appended in m_gorevler order, and BtnGorevTamamlaClick and dbgCellDblClick rely on that
    // match.
    for (const ListeGorevi& g : m_gorevler)
        mt->appendRow(QVariantList{false, g.tip, g.kokuENo, g.siparisNo, g.modelKod, g.unsur, g.planlananTarih,
                                   g.sysKullanici, g.sysTarih, g.miktar});
    mt->endUpdate();
    mtDetay->clear();
    // The shown materials belonged to the previous list, so the task is forgotten with them, and
    // the document buttons stay idle until the next double-click.
    m_gosterilen.reset();
}

void TFGorevListesi::BtnGorevTamamlaClick()
{
    // The row being edited is posted first, so a tick just made there is in the table when the
    // loop reads it; if posting fails, nothing is completed.
    if (mt->rowCount() == 0 || !dbg->postRow())
        return;
    QList<ListeGorevi> secilen;
    for (int r = 0; r < mt->rowCount() && r < m_gorevler.size(); ++r)
        if (mt->value(r, QStringLiteral("Onay")).toBool())
            secilen << m_gorevler.at(r);
    // When this reports failure the list is not reloaded, so the ticks remain for another try.
    // With nothing ticked, tamamla returns without opening a transaction.
    if (!uretim::calistir(this, nullptr, [&] { GorevListesiService(*Dm).tamamla(secilen); }))
        return;
    Listele();
}

void TFGorevListesi::dbgCellDblClick(int row)
{
    if (row < 0 || row >= m_gorevler.size())
        return;
    // Copies the task, since the same value is kept in m_gosterilen and must outlast a later
    // change of m_gorevler.
    const ListeGorevi g = m_gorevler.at(row);
    const QList<GorevMalzemesi> l = GorevListesiService(*Dm).malzemeler(g);
    mtDetay->beginUpdate();
    mtDetay->clear();
    // Deger starts empty for the user to type in, while Rezerve and Siparis arrive already ticked
    // where the service found existing cover.
    for (const GorevMalzemesi& m : l)
        mtDetay->appendRow(QVariantList{m.uStokKod, m.istasyon, m.kStokKod, m.miktar, m.mevcut, m.gereken, QVariant(),
                                        m.rezerve, m.siparis});
    mtDetay->endUpdate();
    // Set only after the new rows are in place: if malzemeler throws, the old rows and the old
    // task still belong together.
    m_gosterilen = g;
    imgResim->setPixmap(QPixmap::fromImage(uretim::modelResmi(*Dm, g.modelKod, userPrefs().glbResimYolu)));
}

// Returns the rows whether ticked or not, with their flags; the service skips the unticked ones.
// Only the material code, amount and two flags are filled in, so the other figures stay at 0.
std::optional<QList<GorevMalzemesi>> TFGorevListesi::isaretliMalzemeler() const
{
    QList<GorevMalzemesi> out;
    for (int r = 0; r < mtDetay->rowCount(); ++r) {
        GorevMalzemesi m;
        m.kStokKod = mtDetay->value(r, QStringLiteral("KStokKod")).toString();
        const QString deger = mtDetay->value(r, QStringLiteral("Deger")).toString();
        // Unticked rows are parsed too, so one unreadable amount in the grid stops the whole
        // document. The first such row is reported and nullopt tells the caller to write nothing.
        try {
            m.deger = fmt::parseAmount(deger);
        } catch (const ConvertError&) {
            Dialogs::showMessage(GridView::invalidValueText(QStringLiteral("Deger"), deger));
            return std::nullopt;
        }
        m.rezerve = mtDetay->value(r, QStringLiteral("Rezerve")).toBool();
        m.siparis = mtDetay->value(r, QStringLiteral("Siparis")).toBool();
        out << m;
    }
    return out;
}

// Needs a shown task and a posted row, then reserves for m_gosterilen, whichever row is now
// selected in the upper grid.
void TFGorevListesi::BtnRezervClick()
{
    if (!m_gosterilen || !dbg1->postRow())
        return;
    const std::optional<QList<GorevMalzemesi>> malzemeler = isaretliMalzemeler();
    if (!malzemeler)
        return;
    qint64 no = 0;
    try {
        // Abort is passed on untouched, while other errors are shown under this form's own
        // heading.
        no = GorevListesiService(*Dm).rezervEt(*m_gosterilen, *malzemeler);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Rezerv Oluşturulamadı!"), e);
        return;
    }
    // A result of 0 means existing reservations already covered the ticked lines or none was
    // ticked; no document was made, so no success message appears.
    if (no > 0)
        Dialogs::showMessage(QStringLiteral("Rezerv Oluşturuldu"));
}

void TFGorevListesi::BtnSiparisClick()
{
    if (!m_gosterilen || !dbg1->postRow())
        return;
    // Amounts are checked before the dialog opens, so the user does not fill in order details only
    // to be stopped by a bad number.
    const std::optional<QList<GorevMalzemesi>> malzemeler = isaretliMalzemeler();
    if (!malzemeler)
        return;
    const std::optional<AraOkCevabi> c = TFAraOK::sor(this, QStringLiteral("GorevListesi"));
    // No answer from the dialog ends the action before anything is written.
    if (!c)
        return;
    const QString tarih = QStringLiteral("dd.MM.yyyy");
    // The dialog's dates arrive as text. Text that does not fit the pattern becomes an invalid
    // QDate rather than raising an error.
    const SiparisBilgisi b{c->CariNo, c->Aciklama, c->OzelSartlar, QDate::fromString(c->BasTarih, tarih),
                           QDate::fromString(c->BitTarih, tarih)};
    qint64 no = 0;
    try {
        no = GorevListesiService(*Dm).siparisVer(*m_gosterilen, *malzemeler, b);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Sipariş Oluşturulamadı!"), e);
        return;
    }
    if (no > 0)
        Dialogs::showMessage(QStringLiteral("Sipariş Oluşturuldu!"));
}

void TFGorevListesi::BtnAnaListeClick()
{
    gridYazdir(*dbg, QStringLiteral("Görev Listesi"), this);
}

void TFGorevListesi::BtnDetayListeClick()
{
    gridYazdir(*dbg1, QStringLiteral("Görev Malzemeleri"), this);
}

} // namespace talvo
