/*
 * Screen for entering, browsing and changing station movements: a header of fields over a grid of
 * lines. The form state glbDurum, switched through durum, decides what may be edited, and m_yuklu
 * keeps the movement last read. KayitOku brings a stored movement onto the screen; girilen gathers
 * the screen back into one value, which BtnKaydetClick hands to m_belge and then reads again from
 * storage. AutoEdit is raised while code rather than the user fills the form, so that lookups and
 * automatic lines stay quiet. SonSiraNo is the base for numbering new lines.
 */
#include "store_terminal/Istasyon.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "shell/BaseForm.h"
#include "shell/KodAlanlari.h"
#include "stock/movements/StokBelgesi.h"
#include "store_terminal/Dm.h"
#include "store_terminal/IstasyonSecim.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace kaspo {

namespace {

const QString kBolum = QStringLiteral("Istasyon");
const QString kTarihMaskesi = QStringLiteral("99.99.9999;_");

// Selects a text in a combo box without losing a value the list does not hold. The match is exact
// and case sensitive, so a stored text differing only in case is added as an item of its own. An
// empty text falls back to the first item, which is the blank one in the lists filled by this
// form.
void sec(QComboBox* c, const QString& metin)
{
    const int i = c->findText(metin);
    if (i >= 0) {
        c->setCurrentIndex(i);
        return;
    }
    // a stored value no longer offered still shows
    if (!metin.isEmpty()) {
        c->addItem(metin);
        c->setCurrentIndex(c->count() - 1);
    } else {
        c->setCurrentIndex(0);
    }
}

} // namespace

// Dm is dereferenced here, so the data module must exist before the form is built.
TFIstasyon::TFIstasyon(QWidget* parent)
    : TFSatirliHareket(parent), m_belge(std::make_unique<IstasyonBelgesi>(*Dm)), m_mt(std::make_unique<talvo::MemTable>())
{
    setObjectName(QStringLiteral("FIstasyon"));
    setWindowTitle(QStringLiteral("İstasyon"));
    Tag = IstasyonBelgesi::kFormNo;

    BtnUrunEkle = new QToolButton(cxGroupBox1);
    BtnUrunEkle->setObjectName(QStringLiteral("BtnUrunEkle"));
    BtnUrunEkle->setText(QStringLiteral("Ürün Ekle"));
    talvo::setTag(BtnUrunEkle, 1);
    // Relies on the first item of barSatiri being a horizontal layout; with anything else the cast
    // gives null and this call crashes.
    qobject_cast<QHBoxLayout*>(barSatiri->itemAt(0)->layout())->insertWidget(4, BtnUrunEkle);

    auto* g = new QGridLayout(cxGroupBox2);
    g->setContentsMargins(2, 2, 2, 2);
    const auto etiket = [&](const QString& yazi, int r) { g->addWidget(new QLabel(yazi, cxGroupBox2), r, 0); };
    EdtHareketNo = belgeAlani(cxGroupBox2, "EdtHareketNo", 1);
    EdtTarih = belgeAlani(cxGroupBox2, "EdtTarih");
    EdtTarih->setInputMask(kTarihMaskesi);
    EdtSaat = belgeAlani(cxGroupBox2, "EdtSaat");
    EdtSaat->setInputMask(QStringLiteral("99:99:99;_"));
    cbCins = new QComboBox(cxGroupBox2);
    cbCins->setObjectName(QStringLiteral("cbCins"));
    EdtPlanlananTarih = belgeAlani(cxGroupBox2, "EdtPlanlananTarih");
    EdtPlanlananTarih->setInputMask(kTarihMaskesi);
    CbIstasyon = new QComboBox(cxGroupBox2);
    CbIstasyon->setObjectName(QStringLiteral("CbIstasyon"));
    // The fields are passed by the address of their member pointers, which this call fills; they
    // may not be used before it.
    belgeAlanlari(cxGroupBox2, {{&EdtFasoncu, "EdtFasoncu"},
                                {&EdtFasoncuUnvan, "EdtFasoncuUnvan"},
                                {&EdtCariNo, "EdtCariNo"},
                                {&EdtCariUnvan, "EdtCariUnvan"},
                                {&EdtAciklama, "EdtAciklama"}});

    etiket(QStringLiteral("H.NO"), 0);
    g->addWidget(EdtHareketNo, 0, 1);
    g->addWidget(EdtTarih, 0, 2);
    g->addWidget(EdtSaat, 0, 3);
    etiket(QStringLiteral("CINS"), 1);
    g->addWidget(cbCins, 1, 1);
    g->addWidget(EdtPlanlananTarih, 1, 2);
    etiket(QStringLiteral("IST"), 2);
    g->addWidget(CbIstasyon, 2, 1, 1, 3);
    etiket(QStringLiteral("FSN"), 3);
    g->addWidget(EdtFasoncu, 3, 1);
    g->addWidget(EdtFasoncuUnvan, 3, 2, 1, 2);
    etiket(QStringLiteral("CARİ"), 4);
    g->addWidget(EdtCariNo, 4, 1);
    g->addWidget(EdtCariUnvan, 4, 2, 1, 2);
    etiket(QStringLiteral("NOT"), 5);
    g->addWidget(EdtAciklama, 5, 1, 1, 3);

    // m_mt owns the table; mtSatis is only a plain pointer to it and must not be deleted.
    mtSatis = m_mt.get();
    mtSatis->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    for (const char* f : {"StokKod", "Unvan", "ModelKod", "KaynakHareketNo", "OKaynakHareketNo", "PartiNo", "PB"})
        mtSatis->addField(QLatin1String(f));
    for (const char* f : {"Miktar", "BMiktar", "FireMiktar"})
        mtSatis->addField(QLatin1String(f), QMetaType(QMetaType::Double), QStringLiteral("###,##0"));
    mtSatis->addField(QStringLiteral("UId"), QMetaType(QMetaType::LongLong));
    mtSatis->addField(QStringLiteral("USiraNo"), QMetaType(QMetaType::Int));

    auto* satirlar = new QVBoxLayout(dbgAlani);
    satirlar->setContentsMargins(0, 0, 0, 0);
    dbgTVSatis = new talvo::GridView(dbgAlani, QStringLiteral("dbgTVSatis"));
    const QStringList gorunen{QStringLiteral("StokKod"), QStringLiteral("Unvan"), QStringLiteral("Miktar")};
    // Every field of the table gets a column, but only three are shown. The hidden ones still
    // travel with the row, so what a loaded movement or the picker puts in them is there when
    // girilen reads the lines.
    for (const QString& f : mtSatis->fieldNames()) {
        talvo::GridColumn* c = dbgTVSatis->addColumn(QStringLiteral("dbgTVSatis") + f, f, f, f == QLatin1String("Unvan") ? 150 : 60);
        c->setVisible(gorunen.contains(f));
        // Only the stock code and the quantity can be typed; the name follows from the code
        // through the valueChanged handler below.
        c->setReadOnly(f != QLatin1String("StokKod") && f != QLatin1String("Miktar"));
        if (f == QLatin1String("Miktar"))
            c->setDisplayFormat(QStringLiteral("###,##0"));
    }
    dbgTVSatis->setTable(mtSatis);
    dbgTVSatis->setEditable(true);
    // a line starts only while a movement is entered, numbered after the last unless the picker fills it
    dbgTVSatis->setNewRowDefaults([this] {
        // While AutoEdit is on the line gets no number here; satirKaydet gives one to a line that
        // has none.
        if (AutoEdit)
            return QVariantMap{{QStringLiteral("Miktar"), 0.0}};
        return QVariantMap{{QStringLiteral("SiraNo"), SonSiraNo + 1}, {QStringLiteral("Miktar"), 0.0}};
    });
    dbgTVSatis->setRowPoster([this](int row) { return talvo::stokluSatirOnayla(*mtSatis, row, SonSiraNo); });
    satirlar->addWidget(dbgTVSatis);
    // Writing the name changes the table again, but that change is to Unvan, so the field test
    // ends the chain after one step. With AutoEdit on nothing is looked up, and a loaded line
    // keeps the name it was stored with.
    connect(mtSatis, &talvo::MemTable::valueChanged, this, [this](int row, int field) {
        if (!AutoEdit && field == mtSatis->fieldIndex(QStringLiteral("StokKod")))
            mtSatis->setValue(row, QStringLiteral("Unvan"),
                              Dm->GetStokKodUnvanList(mtSatis->value(row, field).toString().trimmed()));
    });

    talvo::connectGuarded(BtnEkle, &QToolButton::clicked, this, [this] { BtnEkleClick(); });
    talvo::connectGuarded(BtnDegistir, &QToolButton::clicked, this, [this] { BtnDegistirClick(); });
    talvo::connectGuarded(BtnKaydet, &QToolButton::clicked, this, [this] { BtnKaydetClick(); });
    const QList<QToolButton*> gezinme{BtnFirst, BtnPrior, BtnNext, BtnLast};
    // The position in the list is the direction handed to Gezin: 0 first, 1 prior, 2 next, 3 last.
    for (int yon = 0; yon < gezinme.size(); ++yon)
        talvo::connectGuarded(gezinme.at(yon), &QToolButton::clicked, this, [this, yon] { Gezin(yon); });
    talvo::connectGuarded(BtnUrunEkle, &QToolButton::clicked, this, [this] { BtnUrunEkleClick(); });
    talvo::connectGuarded(EdtHareketNo, &QLineEdit::editingFinished, this, [this] { EdtHareketNoExit(); });
    talvo::connectGuarded(belgeAraDugmesi(EdtHareketNo, "EdtHareketNoButton"), &QAction::triggered, this,
                          [this] { EdtHareketNoPropertiesButtonClick(); });
    // activated comes only from a choice by the user, not from setCurrentIndex. Code that selects
    // a kind must therefore refill the stations itself, as BtnEkleClick and KayitOku do.
    talvo::connectGuarded(cbCins, &QComboBox::activated, this, [this] { cbCinsPropertiesCloseUp(); });
    talvo::connectGuarded(CbIstasyon, &QComboBox::activated, this, [this] { CbIstasyonPropertiesCloseUp(); });
    koduBagla(EdtFasoncu, [this] { EdtFasoncuExit(); }, [this] { EdtFasoncuPropertiesButtonClick(); });
    koduBagla(EdtCariNo, [this] { EdtCariNoExit(); }, [this] { EdtCariNoPropertiesButtonClick(); });
}

TFIstasyon::~TFIstasyon()
{
    // Members are destroyed before the QWidget base deletes its children, so m_mt goes before the
    // grid. Without this the grid would outlive its table and hold a dangling pointer.
    dbgTVSatis->setTable(nullptr);
}

void TFIstasyon::FormShow()
{
    TFBaseHareket::FormShow();
    // The kinds are read anew on each showing. The blank first item stands for no kind chosen and
    // is what sec falls back to.
    cbCins->clear();
    const QStringList cinsler = m_belge->cinsler();
    if (!cinsler.isEmpty()) {
        cbCins->addItem(QString());
        cbCins->addItems(cinsler);
    }
    Dm->LoadGrid(QString(), kBolum, this, dbgTVSatis);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TFIstasyon::FormClose()
{
    Dm->SaveGrid(QString(), kBolum, dbgTVSatis);
    TFBaseHareket::FormClose();
}

// Every change of state goes through here, so that the grid's insert and delete rights and the two
// combo boxes follow it. KayitOku calls this after filling the fields, and BtnDegistirClick with a
// movement on the screen, so nothing here may empty them in Gozat or Degistir.
void TFIstasyon::durum(const QString& kelime)
{
    DurumDegistir(kelime);
    Temizle(this);
    EdtFasoncuUnvan->setReadOnly(true);
    EdtCariUnvan->setReadOnly(true);
    const bool duzen = duzenleniyor();
    dbgTVSatis->setInsertAllowed(duzen);
    dbgTVSatis->setDeleteAllowed(duzen);
    cbCins->setEnabled(duzen);
    CbIstasyon->setEnabled(duzen);
}

void TFIstasyon::bosalt()
{
    // The rollback restores the earlier value rather than false, so a caller that already raised
    // AutoEdit, such as the reload after a save, keeps it raised.
    const QScopedValueRollback sessiz(AutoEdit, true);
    mtSatis->clear();
}

// Gives the row still being entered in the grid, negative when there is none; bos tells whether
// that row is untouched.
int TFIstasyon::bekleyenSatir(bool* bos) const
{
    return TFBaseHareket::bekleyenSatir(*dbgTVSatis, *mtSatis, bos);
}

// The stations offered depend on the kind, so the earlier choice is dropped and the blank item
// selected. A caller that wants a station selected must do so afterwards. With no kind only the
// blank item remains.
void TFIstasyon::istasyonlariDoldur(const QString& cins)
{
    CbIstasyon->clear();
    CbIstasyon->addItem(QString());
    if (!cins.isEmpty())
        CbIstasyon->addItems(m_belge->istasyonlar(cins));
    CbIstasyon->setCurrentIndex(0);
}

// ---- new, change, save ----------------------------------------------------------------------

void TFIstasyon::BtnEkleClick()
{
    // The state comes first: cbCinsPropertiesCloseUp below does nothing unless the form is being
    // edited.
    durum(QStringLiteral("Ekle"));
    // With no loaded movement and an empty id, girilen starts from a blank value, so nothing of
    // the movement shown before reaches the new one.
    m_yuklu.reset();
    GuidStr.clear();
    BasSarf.clear();
    Link_FaturaSistemNo = 0;
    EdtHareketNo->setText(m_belge->sonrakiNo());
    const QDate bugun = TDm::GetSqlDate();
    EdtTarih->setText(talvo::fmt::dateToStr(bugun));
    EdtSaat->setText(talvo::fmt::timeToStr(TDm::GetSqlTime()));
    EdtPlanlananTarih->setText(talvo::fmt::dateToStr(bugun.addDays(1)));
    SonSiraNo = 0;
    // The kind of the last saved movement is offered again; BtnKaydetClick writes it.
    const QString cins = talvo::IniFile(talvo::formsIniPath()).readString(kBolum, QStringLiteral("CinsKod"));
    sec(cbCins, cins);
    if (!cins.isEmpty())
        cbCinsPropertiesCloseUp();
    bosalt();
    // The reload after a save runs this with AutoEdit raised, and then no blank line is opened,
    // since KayitOku fills the grid right after.
    if (!AutoEdit) {
        dbgTVSatis->setFocus();
        dbgTVSatis->insertRow();
    }
    EdtAciklama->setFocus();
}

void TFIstasyon::BtnDegistirClick()
{
    // A change starts only from a stored movement being browsed, so Degistir implies that m_yuklu
    // is set.
    if (glbDurum != Gozat || !m_yuklu)
        return;
    // The invoice link is asked for again, because the movement may have been invoiced since it
    // was loaded. All refusals come before the change of state, so a refused movement stays in
    // browsing.
    Link_FaturaSistemNo = m_belge->faturaNo(m_yuklu->hareketNo);
    const QString red = m_belge->degistirmeRed(*m_yuklu);
    if (!red.isEmpty()) {
        talvo::Dialogs::showMessage(red);
        return;
    }
    durum(QStringLiteral("Degistir"));
    EdtAciklama->setFocus();
    Dm->ReConn_to_DB();
}

// Builds the movement to be saved from the screen without changing the form or the table. For a
// change it starts from the loaded movement, so header values without a field here, such as
// silindi, keep what was read; the lines are always rebuilt from the table.
IstasyonBelgesiVerisi TFIstasyon::girilen() const
{
    IstasyonBelgesiVerisi h;
    if (m_yuklu)
        h = *m_yuklu;
    h.satirlar.clear();
    h.hareketNo = EdtHareketNo->text().trimmed().toLongLong();
    h.id = GuidStr;
    h.cinsKod = cbCins->currentText().trimmed();
    h.istasyonNo = CbIstasyon->currentText().trimmed();
    h.fasoncuKod = EdtFasoncu->text().trimmed();
    h.cariNo = EdtCariNo->text().trimmed();
    h.aciklama = EdtAciklama->text();
    h.basSarf = BasSarf;
    h.tarih = talvo::fmt::strToDate(EdtTarih->text().trimmed());
    h.saat = talvo::fmt::strToTime(EdtSaat->text().trimmed());
    // an empty mask leaves no planned date
    const QString plan = EdtPlanlananTarih->text().trimmed();
    // An untouched mask returns only its dots, "..", so they are removed before the test for
    // empty. Without it the text would go to strToDate as if a date had been typed.
    h.planlananTarih = QString(plan).remove(QLatin1Char('.')).trimmed().isEmpty() ? QDate() : talvo::fmt::strToDate(plan);
    bool bos = false;
    const int bekleyen = bekleyenSatir(&bos);
    QList<int> sira;
    for (int r = 0; r < mtSatis->rowCount(); ++r)
        if (!(bos && r == bekleyen))   // the untouched pending line is no line
            sira << r;
    // Row indexes are sorted, not the table, so the grid does not move under the user. Rows
    // numbered 3, 1, 2 give the order 1, 2, 0; equal numbers keep their order in the table.
    std::stable_sort(sira.begin(), sira.end(), [this](int a, int c) {
        return mtSatis->value(a, QStringLiteral("SiraNo")).toInt() < mtSatis->value(c, QStringLiteral("SiraNo")).toInt();
    });
    for (int r : sira) {
        const auto v = [&](const char* f) { return mtSatis->value(r, QLatin1String(f)); };
        IstasyonBelgeSatiri s;
        s.siraNo = v("SiraNo").toInt();
        s.stokKod = v("StokKod").toString().trimmed();
        s.unvan = v("Unvan").toString();
        s.modelKod = v("ModelKod").toString().trimmed();
        s.miktar = v("Miktar").toDouble();
        s.bMiktar = v("BMiktar").toDouble();
        s.fireMiktar = v("FireMiktar").toDouble();
        s.oKaynakHareketNo = v("OKaynakHareketNo").toString().trimmed();
        s.partiNo = v("PartiNo").toString().trimmed();
        s.uId = v("UId").toLongLong();
        s.uSiraNo = v("USiraNo").toInt();
        s.pb = v("PB").toString().trimmed();
        h.satirlar << s;
    }
    return h;
}

// Order matters here: the open line is posted, the screen gathered, the movement written, and only
// then is the form reset and reloaded. Up to the write each way out leaves the entry on the screen
// in its present state, so the user can correct it and save again.
void TFIstasyon::BtnKaydetClick()
{
    if (!duzenleniyor())
        return;
    const bool yeni = glbDurum == Ekle;
    // Checked again at saving, because an invoice may have been made after the change was started.
    // A new movement skips this.
    if (!yeni && m_belge->faturaNo(EdtHareketNo->text().trimmed().toLongLong()) > 0) {
        talvo::Dialogs::showMessage(IstasyonBelgesi::kFaturali);
        return;
    }
    Dm->ReConn_to_DB();
    bool bos = false;
    // A line still being typed is posted first, and if the grid refuses it the save stops. An
    // untouched one is not posted; girilen leaves it out.
    if (const int row = bekleyenSatir(&bos); row >= 0 && !bos) {
        if (!dbgTVSatis->postRow())
            return;
    }
    IstasyonBelgesiVerisi h = girilen();
    try {
        m_belge->kaydet(h, yeni);
    } catch (const talvo::StokRed& r) {
        talvo::Dialogs::showMessage(r.message());
        // The refusal names its field by object name, so the names given in the constructor must
        // match those used by the saving code. With an empty or unknown name only the message
        // appears.
        if (QWidget* w = r.alan().isEmpty() ? nullptr : findChild<QWidget*>(r.alan()))
            w->setFocus();
        return;
    } catch (const talvo::Error& e) {
        mtSatis->sort(QStringLiteral("SiraNo"));
        talvo::Dialogs::showMessage(talvo::failureText(QStringLiteral("Kayıt Tamamlanamadı!"), e));
        return;
    }
    if (yeni)
        talvo::Dialogs::showMessage(QStringLiteral("Kayıt İşlemi Başarıyla Tamamlandı!"));
    // Has to be written before BtnEkleClick runs, which reads the kind back from here.
    talvo::IniFile(talvo::formsIniPath()).writeString(kBolum, QStringLiteral("CinsKod"), h.cinsKod);
    // the saved movement as stored
    {
        const QScopedValueRollback oto(AutoEdit, true);
        BtnEkleClick();
    }
    // The number is taken from h after kaydet has had it, not from the field, which BtnEkleClick
    // has just overwritten with the next free number.
    KayitOku(h.hareketNo);
}

// ---- moves and loading -------------------------------------------------------------------------

void TFIstasyon::Gezin(int yon)
{
    // No number has two meanings: either nothing is stored and the form goes to Bos, or there is
    // no movement further in that direction and the screen stays as it is.
    const std::optional<qint64> no = m_belge->gezin(yon, EdtHareketNo->text());
    if (!no) {
        if (m_belge->numaralar().isEmpty()) {
            durum(QStringLiteral("Bos"));
            bosalt();
            m_yuklu.reset();
        }
        return;
    }
    // leaving a change writes nothing: the stored movement is shown again as it is
    durum(QStringLiteral("Ekle"));
    // Dropped before the read, so if the movement has vanished meanwhile the old one cannot be
    // taken for the one shown.
    m_yuklu.reset();
    bosalt();
    KayitOku(*no);
}

// Has three outcomes: an unknown number leaves the form in Ekle, a deleted movement empties the
// lines and gives Bos, and a found one fills the screen and ends in Gozat.
void TFIstasyon::KayitOku(qint64 no)
{
    const std::optional<IstasyonBelgesiVerisi> h = m_belge->oku(no);
    if (!h) {
        // an unknown number typed for a new movement changes nothing else
        if (glbDurum != Ekle)
            durum(QStringLiteral("Ekle"));
        return;
    }
    if (h->silindi) {
        durum(QStringLiteral("Bos"));
        bosalt();
        m_yuklu.reset();
        return;
    }
    {
        // Raised so that filling the form does not act like typing: no stock names are looked up
        // and no subcontractor is checked.
        const QScopedValueRollback oto(AutoEdit, true);
        EdtHareketNo->setText(QString::number(h->hareketNo));
        sec(cbCins, h->cinsKod);
        // Must stand between the two selections: it needs the movement's kind and clears the
        // station list, so a station selected earlier would be lost.
        istasyonlariDoldur(h->cinsKod);
        EdtAciklama->setText(h->aciklama);
        EdtTarih->setText(talvo::fmt::dateToStr(h->tarih));
        EdtSaat->setText(talvo::fmt::timeToStr(h->saat));
        EdtPlanlananTarih->setText(h->planlananTarih.isValid() ? talvo::fmt::dateToStr(h->planlananTarih) : QString());
        sec(CbIstasyon, h->istasyonNo);
        // a stored movement always opens: its subcontractor is checked only when edited
        EdtFasoncu->setText(h->fasoncuKod);
        EdtFasoncuUnvan->setText(h->fasoncuKod.isEmpty() ? QString() : Dm->GetFasoncuUnvanList(h->fasoncuKod));
        EdtCariNo->setText(h->cariNo);
        EdtCariUnvan->setText(h->cariNo.isEmpty() ? QString() : Dm->GetCariUnvanList(h->cariNo));
        BasSarf = h->basSarf;
        Link_FaturaSistemNo = h->linkFatura;
        GuidStr = h->id;
        mtSatis->clear();
        SonSiraNo = 0;
        mtSatis->beginUpdate();
        for (const IstasyonBelgeSatiri& s : h->satirlar) {
            mtSatis->appendRow(QVariantMap{{QStringLiteral("SiraNo"), s.siraNo},
                                           {QStringLiteral("StokKod"), s.stokKod},
                                           {QStringLiteral("Unvan"), s.unvan},
                                           {QStringLiteral("ModelKod"), s.modelKod},
                                           {QStringLiteral("Miktar"), s.miktar},
                                           {QStringLiteral("BMiktar"), s.bMiktar},
                                           {QStringLiteral("FireMiktar"), s.fireMiktar},
                                           {QStringLiteral("KaynakHareketNo"), s.kaynakHareketNo},
                                           {QStringLiteral("OKaynakHareketNo"), s.oKaynakHareketNo},
                                           {QStringLiteral("PartiNo"), s.partiNo},
                                           {QStringLiteral("UId"), s.uId},
                                           {QStringLiteral("USiraNo"), s.uSiraNo},
                                           {QStringLiteral("PB"), s.pb}});
            SonSiraNo = qMax(SonSiraNo, s.siraNo);
        }
        mtSatis->endUpdate();
        mtSatis->sort(QStringLiteral("SiraNo"));
    }
    // Set only once the whole screen is filled, and before Gozat, from which a change may start.
    m_yuklu = h;
    durum(QStringLiteral("Gozat"));
}

void TFIstasyon::EdtHareketNoExit()
{
    // Outside Ekle the number is not a search field. Once a movement has been loaded the state is
    // Gozat, so leaving the field again does not reload it.
    if (glbDurum != Ekle || EdtHareketNo->text().trimmed().isEmpty())
        return;
    KayitOku(talvo::fmt::strToInt64(EdtHareketNo->text()));
}

void TFIstasyon::EdtHareketNoPropertiesButtonClick()
{
    if (glbDurum != Ekle)
        return;
    if (ara(QStringLiteral("EdtHareketNo"), m_belge->numaraAramaSql(), QStringLiteral("HareketNo"),
            QStringLiteral("100,150,150,20"), EdtHareketNo->text())) {
        // setText does not raise editingFinished, so the chosen movement is loaded explicitly.
        EdtHareketNo->setText(Dm->gvListeleReturn1);
        KayitOku(talvo::fmt::strToInt64(Dm->gvListeleReturn1));
    }
    EdtHareketNo->setFocus();
}

// ---- kind, station, subcontractor, account -----------------------------------------------------

void TFIstasyon::cbCinsPropertiesCloseUp()
{
    if (!duzenleniyor())
        return;
    istasyonlariDoldur(cbCins->currentText().trimmed());
    // The subcontractor is looked up by kind and station, so a code chosen for the earlier kind
    // may not fit the new one and is cleared.
    EdtFasoncu->clear();
    EdtFasoncuUnvan->clear();
}

void TFIstasyon::CbIstasyonPropertiesCloseUp()
{
    if (!duzenleniyor())
        return;
    if (cbCins->currentText().trimmed().isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("Lütfen Cins Seçiniz!"));
        cbCins->setFocus();
        return;
    }
    EdtFasoncu->clear();
    EdtFasoncuUnvan->clear();
}

void TFIstasyon::EdtFasoncuPropertiesButtonClick()
{
    if (!duzenleniyor())
        return;
    if (CbIstasyon->currentText().trimmed().isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("Lütfen İstasyon Seçiniz!"));
        CbIstasyon->setFocus();
        return;
    }
    // The search is narrowed by both kind and station, which is why a station is required before
    // it opens.
    if (ara(QStringLiteral("EdtFasoncu"),
            m_belge->fasoncuAramaSql(cbCins->currentText().trimmed(), CbIstasyon->currentText().trimmed()),
            QStringLiteral("paketcikod"), QStringLiteral("60,120"), EdtFasoncu->text())) {
        EdtFasoncu->setText(Dm->gvListeleReturn1);
        EdtFasoncuExit();
    }
    EdtFasoncu->setFocus();
}

// True when there is nothing to check: not editing, filled by code, or an empty code. Otherwise
// the answer is that of the name lookup, which gets kind and station as well as the code.
bool TFIstasyon::EdtFasoncuExit()
{
    const QString kod = EdtFasoncu->text().trimmed();
    if (!duzenleniyor() || AutoEdit || kod.isEmpty())
        return true;
    return talvo::fasoncuAdiniYaz(Dm->core(), EdtFasoncu, EdtFasoncuUnvan, cbCins->currentText().trimmed(),
                                  CbIstasyon->currentText().trimmed());
}

void TFIstasyon::EdtCariNoPropertiesButtonClick()
{
    if (!duzenleniyor())
        return;
    if (ara(QStringLiteral("EdtCariNo"), m_belge->cariAramaSql(), QStringLiteral("KartNo"), QStringLiteral("60,120"),
            EdtCariNo->text())) {
        EdtCariNo->setText(Dm->gvListeleReturn1);
        // Called by hand, since setting the text does not fire the exit handler.
        EdtCariNoExit();
    }
    EdtCariNo->setFocus();
}

void TFIstasyon::EdtCariNoExit()
{
    const QString cari = EdtCariNo->text().trimmed();
    if (!duzenleniyor() || cari.isEmpty())
        return;
    // an unknown number leaves the name empty, without a message
    EdtCariUnvan->setText(Dm->GetCariUnvanList(cari));
}

// ---- lines ----------------------------------------------------------------------------------------

void TFIstasyon::BtnUrunEkleClick()
{
    if (!duzenleniyor())
        return;
    if (CbIstasyon->currentText().trimmed().isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("Önce istasyonu seçiniz"));
        CbIstasyon->setFocus();
        return;
    }
    if (cbCins->currentText().trimmed().isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("Önce Cins seçiniz"));
        cbCins->setFocus();
        return;
    }
    if (EdtFasoncu->text().trimmed().isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("Önce Fasoncu seçiniz"));
        EdtFasoncu->setFocus();
        return;
    }
    const QString kod = TFIstasyonSecimSui::kFiyatsiz;
    // The form registers itself as the receiver of picked lines under this key, which the picker
    // gets as its Tip. The cast turns the form into its receiver interface, the type wanted here.
    talvo::stokSatirAlicisiEkle(kod, [this] { return static_cast<talvo::StokSatirAlicisi*>(this); }, true);
    // The registration holds a bare pointer to this form, so it is taken back on every way out, an
    // exception from the picker included.
    const auto birak = qScopeGuard([kod] { talvo::stokSatirAlicisiKaldir(kod, true); });
    {
        TFIstasyonSecimSui secim(this);
        secim.gCins = cbCins->currentText().trimmed();
        secim.gIstasyonNo = CbIstasyon->currentText().trimmed();
        secim.Tip = kod;
        secim.exec();
    }
    // Lines are put in number order once the picker is gone, whatever order they were added in.
    mtSatis->sort(QStringLiteral("SiraNo"));
}

// Completes the grid's current row and posts it, so the line must already be filled in and
// current. False means there was no current row or the grid refused it.
bool TFIstasyon::satirKaydet()
{
    const int row = dbgTVSatis->currentRow();
    if (row < 0)
        return false;
    // the picker's lines are numbered by the form, not by the grid's insert rule
    if (mtSatis->value(row, QStringLiteral("SiraNo")).isNull() || mtSatis->value(row, QStringLiteral("SiraNo")).toInt() == 0)
        mtSatis->setValue(row, QStringLiteral("SiraNo"), SonSiraNo + 1);
    return dbgTVSatis->postRow();
}

} // namespace kaspo
