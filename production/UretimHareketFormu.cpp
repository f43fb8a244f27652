/*
 * Shared behaviour of forms that show one production document: a header in edit controls, its
 * lines in the memory table mt under the grid dbgTV, and a state (Bos, Gozat, Ekle, Degistir) that
 * decides which actions go through. A member builds its controls with the helpers here, then
 * supplies KayitOku and hareketServisi; numbers, invoice links and refusals come from that
 * service. Loads run through goster into KayitOku, and saves and deletes pass kayitBaslat or
 * silmeBaslat before the member writes. AutoEdit is the shared flag for values set by code, which
 * keeps handlers of typed input quiet.
 */
#include "production/UretimHareketFormu.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "production/UretimBelgesi.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QDialog>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

TFUretimHareketFormu::TFUretimHareketFormu(QWidget* parent) : TFBaseHareket(parent), mt(new MemTable(this))
{
}

TFUretimHareketFormu::~TFUretimHareketFormu()
{
    // m_sinif is still null when the member never gave its identity through ekranKimligi.
    if (m_sinif) {
        const QString sinif = QString::fromLatin1(m_sinif);
        // Another form of the same class may have registered itself since; its entry has to stay.
        if (Screens::instance(sinif) == this)
            Screens::setInstance(sinif, nullptr);
    }
    // mt is a child of this form and is deleted after this body, so the grid lets go of it first.
    if (dbgTV)
        dbgTV->setTable(nullptr);
}

void TFUretimHareketFormu::ekranKimligi(const char* sinif, const char* bolum)
{
    // The pointers are kept, not the texts, and the destructor still reads the class name. Pass
    // string literals or other storage that outlives the form.
    m_sinif = sinif;
    m_bolum = bolum;
}

// The number and the kind take rows 0 and 1 of the returned grid, so a member places its own
// controls from row 2 down. This must run before anything is added to kok.
QGridLayout* TFUretimHareketFormu::baslikKur(const char* sinif, const char* bolum, const char* baslik, int formNo,
                                             const uretim::FaturaKapisi* faturaKapisi)
{
    ekranKimligi(sinif, bolum);
    uyeKimligi(sinif, baslik, formNo);
    m_faturaKapisi = faturaKapisi;
    kok = new QVBoxLayout(cxGroupBox2);
    auto* g = new QGridLayout;
    kok->addLayout(g);
    Edthareketno = adliEdit(cxGroupBox2, "Edthareketno", 1);
    CbCins = new QComboBox(cxGroupBox2);
    CbCins->setObjectName(QStringLiteral("CbCins"));
    basligiYerlestir(g, cxGroupBox2, {{"HareketNo", Edthareketno, 0, 0}, {"CinsKod", CbCins, 1, 0}});
    return g;
}

// The member's edits must exist before this call. With satir 2 the subcontractor lands in row 2,
// the account in row 3 and the description in row 4, so tarihSatiri should name a row whose
// columns from 3 on are free.
void TFUretimHareketFormu::ortakAlanlariYerlestir(QGridLayout* g, int satir, int tarihSatiri)
{
    basligiYerlestir(g, cxGroupBox2,
                     {{"FasoncuKod", EdtFasoncu, satir, 0},
                      {nullptr, EdtFasoncuUnvan, satir, 2},
                      {"CariNo", EdtCari, satir + 1, 0},
                      {nullptr, EdtCariUnvan, satir + 1, 2},
                      {"Açıklama", EdtAciklama, satir + 2, 0, 2},
                      {"Tarih", DTarih, tarihSatiri, 3},
                      {nullptr, DSaat, tarihSatiri, 5}});
}

void TFUretimHareketFormu::alanEkle(const char* ad, QMetaType::Type tip, const char* baslik, bool duzenlenir)
{
    const bool sayi = tip == QMetaType::Double;
    mt->addField(QLatin1String(ad), QMetaType(tip), sayi ? bicim::kIkiHane : QString());
    // A field without a caption lives in mt alone: code can read and write it, but the user has no
    // column for it.
    if (!baslik)
        return;
    GridColumn* c =
        dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(ad), QLatin1String(ad), QLatin1String(baslik), 80);
    c->setReadOnly(!duzenlenir);
    if (sayi)
        c->setDisplayFormat(bicim::kIkiHane);
}

void TFUretimHareketFormu::tutarHesabiniBagla()
{
    // The field positions are looked up once and captured by value, so Miktar, BirimFiyat and
    // Tutar have to be added with alanEkle before this is called.
    const int miktar = mt->fieldIndex(QStringLiteral("Miktar")), bf = mt->fieldIndex(QStringLiteral("BirimFiyat"));
    connectGuarded(mt, &MemTable::valueChanged, this, [this, miktar, bf](int row, int field) {
        // Code that writes quantity or price with AutoEdit raised gets no recalculation and must
        // supply Tutar itself, as satirDegerleri does.
        if (AutoEdit || (field != miktar && field != bf))
            return;
        // Writing Tutar changes a value of mt again; the raised flag marks that change as made by
        // code. A quantity of 3 at a price of 2.5 gives 7.5.
        const QScopedValueRollback sessiz(AutoEdit, true);
        mt->setValue(row, QStringLiteral("Tutar"), mt->value(row, miktar).toDouble() * mt->value(row, bf).toDouble());
    });
}

void TFUretimHareketFormu::ortakDugmeleriBagla()
{
    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
    gezinmeyiBagla([this](int yon) { Gezin(yon); });
    connectGuarded(Edthareketno, &QLineEdit::editingFinished, this, [this] { EdthareketnoExit(); });
    connectGuarded(BtnFatura, &QToolButton::clicked, this, [this] { BtnFaturaClick(); });
}

void TFUretimHareketFormu::cinsleriDoldur()
{
    if (!Dm)
        return;
    // The blank entry at index 0 means no kind chosen, and the lookups elsewhere fall back to it.
    // The list is appended to, not replaced, so this belongs to a freshly made CbCins.
    CbCins->addItem(QString());
    CbCins->addItems(Dm->SLCinsList_Kod);
}

void TFUretimHareketFormu::BtnVazgecClick()
{
    bosMod();
}

void TFUretimHareketFormu::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(QString::fromLatin1(m_sinif), this);
    if (!Dm)
        return;
    // the kinds as stored now, whatever the session's cache holds
    const QString secili = CbCins->currentText();
    const QStringList cinsler =
        uretim::ilkSutun(*Dm, QStringLiteral("Select cinskod From sss_kr_cins Order By cinskod"));
    {
        // Clearing and refilling would otherwise signal a change of kind that the user did not
        // make.
        const QSignalBlocker sessiz(CbCins);
        CbCins->clear();
        CbCins->addItem(QString());
        CbCins->addItems(cinsler);
        // findText gives -1 when the earlier kind is no longer stored; qMax turns that into 0, the
        // blank entry.
        CbCins->setCurrentIndex(qMax(0, CbCins->findText(secili)));
    }
    // FormClose saves the grid under the same empty first argument and the same section; the two
    // calls have to stay alike for the layout to be found again.
    Dm->LoadGrid(QString(), QLatin1String(m_bolum), this, dbgTV);
}

void TFUretimHareketFormu::FormClose()
{
    TFBaseHareket::FormClose();
    if (Dm)
        guarded([this] { Dm->SaveGrid(QString(), QLatin1String(m_bolum), dbgTV); });
}

void TFUretimHareketFormu::basligiGoster(const UretimBasligi& h)
{
    Edthareketno->setText(QString::number(h.no));
    CbCins->setCurrentIndex(qMax(0, CbCins->findText(h.cinsKod)));
    EdtAciklama->setText(h.aciklama);
    DTarih->setText(h.tarih.toString(kTarihBicimi));
    DSaat->setText(saatMetni(h.saat));
    EdtFasoncu->setText(h.fasoncu);
    EdtFasoncuUnvan->setText(h.fasoncu.isEmpty() ? QString() : Dm->GetFasoncuUnvanList(h.fasoncu));
    EdtCari->setText(h.cariNo);
    EdtCariUnvan->setText(h.cariNo.isEmpty() ? QString() : Dm->GetCariUnvanList(h.cariNo));
    // These four have no control of their own. GuidStr and DegisiklikNo go back to the service
    // through basligiAl, while KayitForm feeds the check for documents written by another screen.
    GuidStr = h.id;
    Link_FaturaSistemNo = h.link;
    KayitForm = h.kayitForm;
    DegisiklikNo = h.degisiklikNo;
}

// The link and the writing screen's number in h are left as they were. An empty or non-numeric
// number field gives 0, and a date or time text that does not fit its format gives an invalid
// value, so the caller has to check them.
void TFUretimHareketFormu::basligiAl(UretimBasligi& h) const
{
    h.no = Edthareketno->text().trimmed().toLongLong();
    h.id = GuidStr;
    h.degisiklikNo = DegisiklikNo;
    h.cinsKod = CbCins->currentText().trimmed();
    h.fasoncu = EdtFasoncu->text().trimmed();
    h.cariNo = EdtCari->text().trimmed();
    h.aciklama = EdtAciklama->text();
    h.tarih = QDate::fromString(DTarih->text(), kTarihBicimi);
    h.saat = QTime::fromString(DSaat->text(), bicim::kSaat);
}

// The keys must match the field names of mt. Tutar is given here because lines are loaded with
// AutoEdit raised, when tutarHesabiniBagla computes nothing.
QVariantMap TFUretimHareketFormu::satirDegerleri(const UretimSatiri& s)
{
    return QVariantMap{{QStringLiteral("SiraNo"), s.siraNo},
                       {QStringLiteral("PartiNo"), s.partiNo},
                       {QStringLiteral("ModelKod"), s.modelKod},
                       {QStringLiteral("StokKod"), s.stokKod},
                       {QStringLiteral("StokUnvan"), s.stokUnvan},
                       {QStringLiteral("Miktar"), s.miktar},
                       {QStringLiteral("PB"), s.pb},
                       {QStringLiteral("BirimFiyat"), s.birimFiyat},
                       {QStringLiteral("Tutar"), s.tutar()},
                       {QStringLiteral("KaynakHareketNo"), s.kaynak},
                       {QStringLiteral("UId"), s.uId},
                       {QStringLiteral("USiraNo"), s.uSiraNo},
                       {QStringLiteral("OKaynakHareketNo"), s.oKaynak},
                       {QStringLiteral("SiparisNo"), s.siparisNo},
                       {QStringLiteral("PoNo"), s.poNo},
                       {QStringLiteral("SipSNo"), s.sipSNo}};
}

// StokUnvan, Tutar and KaynakHareketNo are not read back, so s keeps what it held for them. Empty
// cells become 0 or an empty text.
void TFUretimHareketFormu::satiriAl(int r, UretimSatiri& s) const
{
    const auto v = [&](const char* f) { return mt->value(r, QLatin1String(f)); };
    s.siraNo = v("SiraNo").toInt();
    s.partiNo = v("PartiNo").toString().trimmed();
    s.modelKod = v("ModelKod").toString().trimmed();
    s.stokKod = v("StokKod").toString().trimmed();
    s.pb = v("PB").toString().trimmed();
    s.oKaynak = v("OKaynakHareketNo").toString().trimmed();
    s.poNo = v("PoNo").toString().trimmed();
    s.miktar = v("Miktar").toDouble();
    s.birimFiyat = v("BirimFiyat").toDouble();
    s.uId = v("UId").toLongLong();
    s.uSiraNo = v("USiraNo").toInt();
    s.siparisNo = v("SiparisNo").toLongLong();
    s.sipSNo = v("SipSNo").toInt();
}

QList<qint64> TFUretimHareketFormu::canliNumaralar()
{
    return hareketServisi()->numaralar();
}

QString TFUretimHareketFormu::sonrakiNumara()
{
    return hareketServisi()->sonrakiNo();
}

qint64 TFUretimHareketFormu::faturaNumarasi(qint64 no)
{
    return hareketServisi()->faturaNo(no);
}

QString TFUretimHareketFormu::baskaEkranMesaji(const QString& islem)
{
    // KayitForm comes from the last header shown, so the answer is about the loaded document, not
    // about a number typed since.
    return hareketServisi()->yazanBaskaMesaji(KayitForm, islem);
}

void TFUretimHareketFormu::BtnFaturaClick()
{
    if (glbDurum != Gozat || !m_faturaKapisi)
        return;
    // The number is taken before the gate runs, so the document read again is the one that was on
    // screen at the click.
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    if (uretim::faturaAc(*m_faturaKapisi, FaturaKayitliMi(), EdtCari->text().trimmed()))
        goster(no);
}

QDate TFUretimHareketFormu::belgeTarihi() const
{
    return QDate::fromString(DTarih->text(), kTarihBicimi);
}

bool TFUretimHareketFormu::satirKontrol(int row)
{
    return uretim::stokSatiriGecerli(*Dm, *mt, row, SonSiraNo);
}

void TFUretimHareketFormu::yeniSatir(int row)
{
    // SonSiraNo itself is not moved here: after 7 the line gets 8, and a further call before the
    // counter is raised would give 8 again.
    mt->setValue(row, QStringLiteral("SiraNo"), SonSiraNo + 1);
}

bool TFUretimHareketFormu::satirBaslat()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return false;
    // A new line already being entered is used as it is; inserting here would leave a second,
    // empty one.
    if (dbgTV->isNewRow() && dbgTV->currentRow() >= 0)
        return true;
    const int row = dbgTV->insertRow();
    // The grid's own defaults may have numbered the row during the insert, so a number is given
    // just where none is set.
    if (row >= 0 && mt->value(row, QStringLiteral("SiraNo")).isNull()) {
        const QScopedValueRollback sessiz(AutoEdit, true);
        yeniSatir(row);
    }
    return row >= 0;
}

// Without a current row, or for a field this member's table lacks, the value is dropped silently.
// The write uses the table's own spelling of the name.
void TFUretimHareketFormu::alanYaz(const QString& ad, const QVariant& deger)
{
    const int row = dbgTV->currentRow();
    const QStringList adlar = mt->fieldNames();
    const auto it = std::find_if(adlar.cbegin(), adlar.cend(),
                                 [&](const QString& a) { return a.compare(ad, Qt::CaseInsensitive) == 0; });
    if (row < 0 || it == adlar.cend())
        return;
    mt->setValue(row, *it, deger);
}

bool TFUretimHareketFormu::satirKaydet()
{
    return dbgTV->postRow();
}

// Three outcomes: true for a new document, false for a change, nullopt when the save must stop.
// Test for a value first, since an engaged false is a permitted save.
std::optional<bool> TFUretimHareketFormu::kayitBaslat(bool faturaDenetimi, const QString& faturaliMesaji)
{
    if (!kaydedilebilir())
        return std::nullopt;
    const bool yeni = glbDurum == Ekle;
    if (!yeni && faturaDenetimi && FaturaKayitliMi() > 0) {
        Dialogs::showMessage(faturaliMesaji);
        return std::nullopt;
    }
    if (yeni)
        Dm->ReConn_to_DB();
    // The line still in the editor has to reach mt before the member reads the rows; a refused
    // post ends the save with nothing written.
    if (!dbgTV->postRow())
        return std::nullopt;
    return yeni;
}

void TFUretimHareketFormu::kayitBitti(const QString& cinsKod, qint64 no)
{
    IniFile(formsIniPath()).writeString(QLatin1String(m_bolum), QStringLiteral("CinsKod"), cinsKod);
    // The base's step is named explicitly so that a member's own save does not start again from
    // here.
    TFBaseHareket::BtnKaydetClick();
    goster(no);
}

bool TFUretimHareketFormu::silmeBaslat(bool faturaDenetimi)
{
    if (!silmeYetkisi())
        return false;
    if (glbDurum != Gozat)
        return false;
    if (faturaDenetimi && FaturaKayitliMi() > 0)
        return false;
    // Unlike the invoice check above, this refusal is told to the user.
    const QString baska = baskaEkranMesaji(QStringLiteral("silinemez"));
    if (!baska.isEmpty()) {
        Dialogs::showMessage(baska);
        return false;
    }
    return true;
}

bool TFUretimHareketFormu::cariAlaniniDenetle()
{
    const QVariant unvan = uretim::cariUnvani(*Dm, EdtCari->text().trimmed());
    // An invalid value means the account was refused; a valid but empty title passes. The old name
    // is cleared so it does not stand beside a code it does not belong to.
    if (!unvan.isValid()) {
        Dialogs::showMessage(QStringLiteral("CariNo Geçerli Değil!"));
        EdtCariUnvan->clear();
        EdtCari->setFocus();
        return false;
    }
    EdtCariUnvan->setText(unvan.toString());
    return true;
}

bool TFUretimHareketFormu::istasyonSecimiAc(const QVariantMap& ozellikler)
{
    QWidget* w = Screens::create(QStringLiteral("TFIstasyonSecimSui"), this);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("İstasyon Seçim")));
        return false;
    }
    // The dialog has this form as parent and would otherwise stay until the form closes; the guard
    // deletes it on every way out, exceptions included.
    const auto sil = qScopeGuard([w] { delete w; });
    // The presets are set before exec so that the dialog has them when it opens.
    for (auto it = ozellikler.cbegin(); it != ozellikler.cend(); ++it)
        w->setProperty(qPrintable(it.key()), it.value());
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
    return true;
}

void TFUretimHareketFormu::satirlariBosalt()
{
    // the grid forgets a line it was entering before its table is emptied under it
    satirlariSessizBosalt(dbgTV, mt, AutoEdit);
}

// The header controls and SonSiraNo are not reset here; okunaniGoster starts the line counter from
// 0 itself at the next load.
void TFUretimHareketFormu::bosMod()
{
    satirlariBosalt();
    durumaGec(QStringLiteral("Bos"));
}

void TFUretimHareketFormu::goster(qint64 no)
{
    // The add state comes first because a load that finds no document leaves the form in it.
    sessizEkle(AutoEdit);
    KayitOku(no);
}

// Returns the invoice number, above 0 when there is one, and looks it up again on each call.
// Link_FaturaSistemNo is refreshed as a side effect, so the value from the load is replaced.
qint64 TFUretimHareketFormu::FaturaKayitliMi()
{
    Link_FaturaSistemNo = faturaNumarasi(Edthareketno->text().trimmed().toLongLong());
    return Link_FaturaSistemNo;
}

void TFUretimHareketFormu::Gezin(int yon)
{
    belgeGezin(yon, canliNumaralar(), Edthareketno->text(), [this] { bosMod(); }, [this](qint64 no) { goster(no); });
}

void TFUretimHareketFormu::EdthareketnoExit()
{
    // editingFinished comes on Enter and again when the focus leaves. Once the first has loaded a
    // document the form is no longer adding, and the second does nothing.
    if (glbDurum != Ekle || AutoEdit)
        return;
    uretim::numaraGirildi(Edthareketno, [this] { return sonrakiNumara(); }, [this](qint64 no) { goster(no); });
}

void TFUretimHareketFormu::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    const QString engel = uretim::degisiklikEngeli(*Dm, FaturaKayitliMi(), baskaEkranMesaji(QStringLiteral("değiştirilemez")),
                                                   belgeTarihi());
    if (!engel.isEmpty()) {
        Dialogs::showMessage(engel);
        return;
    }
    durumaGec(QStringLiteral("Degistir"));
    // A change gets its fresh connection here, a new document in kayitBaslat, which does not
    // reconnect for a change.
    Dm->ReConn_to_DB();
}

} // namespace talvo
