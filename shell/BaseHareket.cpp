/*
 * Provides the common frame of document forms: a toolbar, a client panel, a status bar, and the
 * state and rights logic behind them. Clicks and the keys F2 to F8 lead through a rights check to
 * the button handlers, and state words go through DurumDegistir, which sets glbDurum and lets
 * setBar enable the buttons to match. Tag, the form number, is used in each rights lookup, so it
 * must be set first. m_istek holds a one-off permission for the record shown. Forms with a line
 * grid must register it with satirIzgarasi before using the row helpers.
 */
#include "shell/BaseHareket.h"

#include "core/Arabul.h"
#include "core/BelgeGezinti.h"
#include "core/Dm.h"
#include "platform/ConnectionStatus.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/Guard.h"
#include "shell/BelgeDurumu.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

namespace talvo {

namespace {

// The object name is what findChild and stored settings can refer to, and Tag 5 marks the button
// as a bar button for the base forms' tag rules.
QToolButton* barButton(QWidget* bar, QHBoxLayout* layout, const char* name, const QString& caption,
                       const QString& hint = {})
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFixedSize(50, 42);
    setTag(b, 5);
    layout->addWidget(b);
    return b;
}

} // namespace

TFBaseHareket::TFBaseHareket(QWidget* parent) : AdimliDiyalog(parent)
{
    TDm::TarihFormati();
    setObjectName(QStringLiteral("BaseHareket"));
    resize(1024, 456);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);

    groupmenu = new QGroupBox(this);
    groupmenu->setObjectName(QStringLiteral("groupmenu"));
    groupmenu->setFixedHeight(49);
    auto* bar = new QHBoxLayout(groupmenu);
    bar->setContentsMargins(4, 2, 4, 2);
    BtnEkle = barButton(groupmenu, bar, "BtnEkle", QStringLiteral("Ekle"), QStringLiteral("EKLE(F2)"));
    BtnSil = barButton(groupmenu, bar, "BtnSil", QStringLiteral("Sil"), QStringLiteral("SİL(F3)"));
    BtnDegistir = barButton(groupmenu, bar, "BtnDegistir", QStringLiteral("Değiştir"), QStringLiteral("DEĞİŞTİR(F4)"));
    BtnKaydet = barButton(groupmenu, bar, "BtnKaydet", QStringLiteral("Kaydet"), QStringLiteral("KAYDET(F5)"));
    // The keys follow the key table (F6 prints, F7 cancels); the hints tell the keys.
    BtnYazdir = barButton(groupmenu, bar, "BtnYazdir", QStringLiteral("Yazdır"), QStringLiteral("YAZDIR(F6)"));
    BtnVazgec = barButton(groupmenu, bar, "BtnVazgec", QStringLiteral("Vazgeç"), QStringLiteral("VAZGEÇ(F7)"));
    BtnCikis = barButton(groupmenu, bar, "BtnCikis", QStringLiteral("Çıkış"), QStringLiteral("ÇIKIŞ(F8)"));
    bar->addSpacing(30);
    // The names do not follow the order on screen: first, previous, next, last are buttons 1, 4,
    // 3, 2. The lists in Temizle and gezinmeyiBagla use this same order.
    dxBarLargeButton1 = barButton(groupmenu, bar, "dxBarLargeButton1", QStringLiteral("İlk"));
    dxBarLargeButton4 = barButton(groupmenu, bar, "dxBarLargeButton4", QStringLiteral("Önceki"));
    dxBarLargeButton3 = barButton(groupmenu, bar, "dxBarLargeButton3", QStringLiteral("Sonraki"));
    dxBarLargeButton2 = barButton(groupmenu, bar, "dxBarLargeButton2", QStringLiteral("Son"));
    bar->addSpacing(30);
    BtnEvrakEkle = barButton(groupmenu, bar, "BtnEvrakEkle", QStringLiteral("Evrak"));
    btn1 = barButton(groupmenu, bar, "btn1", QStringLiteral("Rpr Dzn"));
    Btn2 = barButton(groupmenu, bar, "Btn2", QStringLiteral("Tercih"));
    BtnMiniMenu = barButton(groupmenu, bar, "BtnMiniMenu", QStringLiteral("Menü"));
    BtnYardim = barButton(groupmenu, bar, "BtnYardim", QStringLiteral("Yardım"));
    BtnYardim->hide();
    bar->addStretch(1);
    for (auto [ptr, name] : {std::pair{&lbl1, "lbl1"}, {&lbl9, "lbl9"}, {&lblevrak, "lblevrak"}}) {
        *ptr = new QLabel(groupmenu);
        (*ptr)->setObjectName(QString::fromLatin1(name));
        (*ptr)->hide();
    }
    btn3 = new QToolButton(groupmenu);
    btn3->setObjectName(QStringLiteral("btn3"));
    btn3->hide();
    root->addWidget(groupmenu);

    cxGroupBox2 = new QWidget(this);
    cxGroupBox2->setObjectName(QStringLiteral("cxGroupBox2"));
    root->addWidget(cxGroupBox2, 1);

    dxStatusBar1 = new QStatusBar(this);
    dxStatusBar1->setObjectName(QStringLiteral("dxStatusBar1"));
    dxStatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 5; ++i) {
        auto* p = new QLabel(dxStatusBar1);
        p->setObjectName(QStringLiteral("dxStatusBar1Panel%1").arg(i));
        p->setMinimumWidth(100);
        dxStatusBar1->addPermanentWidget(p);
        m_panels << p;
    }
    root->addWidget(dxStatusBar1);
    ConnectionStatus::attach(dxStatusBar1);

    // Adding, deleting and changing check the right at the click as well, not just through the
    // enabled state set by setBar. Saving has no check here; kayitYetkisi offers one to the save
    // handlers.
    connectGuarded(BtnEkle, &QToolButton::clicked, this, [this] { ekleBaslat(); });
    connectGuarded(BtnSil, &QToolButton::clicked, this,
                   [this] { withRight(&TFBaseHareket::SilYetki, &TFBaseHareket::BtnSilClick); });
    connectGuarded(BtnDegistir, &QToolButton::clicked, this,
                   [this] { withRight(&TFBaseHareket::DegistirYetki, &TFBaseHareket::BtnDegistirClick); });
    connectGuarded(BtnKaydet, &QToolButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(Btn2, &QToolButton::clicked, this, [this] { Btn2Click(); });
    connectGuarded(BtnMiniMenu, &QToolButton::clicked, this, [this] { BtnMiniMenuClick(); });

    for (int key = Qt::Key_F2; key <= Qt::Key_F8; ++key) {
        auto* sc = new QShortcut(QKeySequence(key), this);
        // The keys work only while the focus is in this form or one of its children, so they do
        // not fire for another window.
        sc->setContext(Qt::WidgetWithChildrenShortcut);
        connectGuarded(sc, &QShortcut::activated, this, [this, key] { pressFunctionKey(key); });
    }
}

// The array order is the key order: F2 gives index 0 (BtnEkle), F5 index 3 (BtnKaydet), F8 index 6
// (BtnCikis), and F9 would give 7 and return false. A disabled or hidden button also returns
// false, so the keys obey the same state rules as the mouse.
bool TFBaseHareket::pressFunctionKey(int key)
{
    QToolButton* const buttons[] = {BtnEkle, BtnSil, BtnDegistir, BtnKaydet, BtnYazdir, BtnVazgec, BtnCikis};
    const int i = key - Qt::Key_F2;
    if (i < 0 || i >= int(std::size(buttons)))
        return false;
    QToolButton* b = buttons[i];
    if (!b->isEnabled() || !b->isVisible())
        return false;
    // focusing the button first commits the editor the user is typing in
    b->setFocus(Qt::ShortcutFocusReason);
    b->click();
    return true;
}

namespace {

// Without Dm there are no rights at all. An administrator passes before the table is asked, so no
// rights row is needed for one.
bool rightOf(const QString& column, const QString& kullanici, int formNo)
{
    if (!Dm)
        return false;
    if (Dm->IsAdmin(kullanici))
        return true;
    return yetkiSatiriVar(Dm->DbBaglanti, column, kullanici, formNo);
}

} // namespace

bool formHakki(const QString& kolon, const QString& kullanici, int formNo)
{
    return rightOf(kolon, kullanici, formNo);
}

bool TFBaseHareket::EkleYetki(const QString& kullanici, int formNo)
{
    return rightOf(QStringLiteral("ekleme"), kullanici, formNo);
}

// An answered request (m_istek 2) stands in for the missing right, but only while the record is
// being browsed.
bool TFBaseHareket::SilYetki(const QString& kullanici, int formNo)
{
    return rightOf(QStringLiteral("silme"), kullanici, formNo) || (m_istek == 2 && glbDurum == Gozat);
}

// The answer 1 must also count in Degistir, because kayitYetkisi asks for this right again when
// the change is saved.
bool TFBaseHareket::DegistirYetki(const QString& kullanici, int formNo)
{
    return rightOf(QStringLiteral("duzeltme"), kullanici, formNo) ||
           (m_istek == 1 && (glbDurum == Gozat || glbDurum == Degistir));
}

// Passes its argument through and shows the message when it is false, so callers can use it
// directly as a condition: true means "go on".
bool TFBaseHareket::yetkiYoksa(bool var)
{
    if (!var)
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
    return var;
}

void TFBaseHareket::uyeKimligi(const char* sinif, const char* baslik, int formNo)
{
    // Drops the first letter of the class name: "TFBaseHareket" becomes "FBaseHareket". The result
    // is also the ini section of the window place and the prefix of the search keys in ara(), so
    // changing it loses the settings stored under the old name.
    setObjectName(QString::fromLatin1(sinif).mid(1));
    setWindowTitle(QString::fromUtf8(baslik));
    Tag = formNo;
}

// Asks for the right that matches the state: adding for Ekle, changing for Degistir. In other
// states it returns true without asking, so it does not tell whether there is something to save.
bool TFBaseHareket::kayitYetkisi()
{
    const QString user = Dm ? Dm->glbKullaniciAdi : QString();
    if (glbDurum == Ekle)
        return yetkiYoksa(EkleYetki(user, Tag));
    if (glbDurum == Degistir)
        return yetkiYoksa(DegistirYetki(user, Tag));
    return true;
}

// The right is asked for only while browsing; in other states true means merely that no check was
// made.
bool TFBaseHareket::silmeYetkisi()
{
    return glbDurum != Gozat || yetkiYoksa(SilYetki(Dm ? Dm->glbKullaniciAdi : QString(), Tag));
}

// The return value tells whether the form really reached Ekle, since the handler may stop without
// changing the state.
bool TFBaseHareket::ekleBaslat()
{
    if (!yetkiYoksa(EkleYetki(Dm ? Dm->glbKullaniciAdi : QString(), Tag)))
        return false;
    BtnEkleClick();
    return glbDurum == Ekle;
}

// Stores the answer for SilYetki and DegistirYetki and enables the matching button at once,
// without a full setBar. Other answers enable nothing and clear an earlier permission.
void TFBaseHareket::istekOnayi(int cevap)
{
    m_istek = cevap;
    if (cevap == 1)
        BtnDegistir->setEnabled(true);
    else if (cevap == 2)
        BtnSil->setEnabled(true);
}

void TFBaseHareket::withRight(bool (TFBaseHareket::*right)(const QString&, int), void (TFBaseHareket::*handler)())
{
    if (yetkiYoksa((this->*right)(Dm ? Dm->glbKullaniciAdi : QString(), Tag)))
        (this->*handler)();
}

// Derives the buttons from glbDurum alone, so it must run after each change of state or of
// m_istek. Adding is possible from Bos and Gozat, saving and cancelling only in Ekle and Degistir,
// and leaving in every state.
void TFBaseHareket::setBar()
{
    const QString user = Dm ? Dm->glbKullaniciAdi : QString();
    switch (glbDurum) {
    case Bos:
        BtnEkle->setEnabled(EkleYetki(user, Tag));
        BtnSil->setEnabled(false);
        BtnDegistir->setEnabled(false);
        BtnKaydet->setEnabled(false);
        BtnVazgec->setEnabled(false);
        BtnYazdir->setEnabled(false);
        break;
    case Ekle:
    case Degistir:
        BtnEkle->setEnabled(false);
        BtnSil->setEnabled(false);
        BtnDegistir->setEnabled(false);
        BtnKaydet->setEnabled(true);
        BtnVazgec->setEnabled(true);
        BtnYazdir->setEnabled(false);
        break;
    case Gozat:
        BtnEkle->setEnabled(EkleYetki(user, Tag));
        BtnSil->setEnabled(SilYetki(user, Tag));
        BtnDegistir->setEnabled(DegistirYetki(user, Tag));
        BtnKaydet->setEnabled(false);
        BtnVazgec->setEnabled(false);
        BtnYazdir->setEnabled(true);
        break;
    }
    BtnCikis->setEnabled(true);
}

void TFBaseHareket::DurumDegistir(const QString& FormDurum)
{
    // An unknown word is ignored: state, permission and buttons stay as they were.
    const std::optional<int> durum = belgeDurumuKelimesi(FormDurum);
    if (!durum)
        return;
    glbDurum = *durum;
    // a request answered for the record shown does not outlive it: a record loaded browses
    // anew, and only its change keeps the answer
    if (glbDurum != Degistir)
        m_istek = 0;
    setBar();
}

// The state changes first because Temizle clears the editors according to glbDurum.
void TFBaseHareket::durumaGec(const QString& FormDurum)
{
    DurumDegistir(FormDurum);
    Temizle(this);
}

void TFBaseHareket::durumaGec(Durum durum)
{
    // Indexed by the enum value, so the words must stay in the numeric order of Durum.
    static const char* const words[] = {"Bos", "Ekle", "Gozat", "Degistir"};
    durumaGec(QString::fromLatin1(words[durum]));
}

// The row being edited is posted before the table is cleared, so no open edit is left behind.
// Handlers that test `sessiz` ignore the changes this causes, and the flag gets its former value
// back even after an exception.
void TFBaseHareket::satirlariSessizBosalt(GridView* izgara, MemTable* satirlar, bool& sessiz)
{
    const QScopedValueRollback quiet(sessiz, true);
    izgara->postRow();
    satirlar->clear();
}

// Keeps the address of the caller's flag, not a copy, so the flag must live as long as the form.
// izgarayiBosalt tolerates a form without a grid; satirlarlaGozat, barkodModelBagla and
// kaydetmeyeBasla rely on this call having been made.
void TFBaseHareket::satirIzgarasi(GridView* izgara, MemTable* satirlar, bool& sessiz)
{
    m_satirIzgarasi = izgara;
    m_satirlar = satirlar;
    m_sessiz = &sessiz;
}

void TFBaseHareket::izgarayiBosalt()
{
    if (m_satirIzgarasi)
        satirlariSessizBosalt(m_satirIzgarasi, m_satirlar, *m_sessiz);
}

void TFBaseHareket::bosSatirlarlaGec(const QString& durum)
{
    izgarayiBosalt();
    durumaGec(durum);
}

// Appends to what the table already holds, so old rows must be emptied first. sonSiraNo ends as
// the highest SiraNo: rows numbered 1, 3, 2 give 3, and an empty list gives 0.
void TFBaseHareket::satirlarlaGozat(const QList<QVariantMap>& satirlar, int& sonSiraNo)
{
    sonSiraNo = 0;
    m_satirlar->beginUpdate();
    for (const QVariantMap& satir : satirlar) {
        m_satirlar->appendRow(satir);
        sonSiraNo = qMax(sonSiraNo, satir.value(QStringLiteral("SiraNo")).toInt());
    }
    m_satirlar->endUpdate();
    durumaGec(Gozat);
}

// The field positions are looked up once, here, so the table must already have its fields. The
// quiet flag is read at each change, which keeps loading and clearing from triggering the lookups.
void TFBaseHareket::barkodModelBagla(const std::function<void(int)>& barkod, const std::function<void(int)>& model)
{
    const int barkodAlani = m_satirlar->fieldIndex(QStringLiteral("BarkodNo"));
    const int modelAlani = m_satirlar->fieldIndex(QStringLiteral("ModelKod"));
    connectGuarded(m_satirlar, &MemTable::valueChanged, this, [=, this](int row, int field) {
        if (*m_sessiz)
            return;
        if (field == barkodAlani)
            barkod(row);
        else if (field == modelAlani)
            model(row);
    });
}

// Three results: no value means stop, true a new document, false a change to an existing one.
// Callers must test for a value first, since an optional holding false still counts as true in a
// condition.
std::optional<bool> TFBaseHareket::kaydetmeyeBasla()
{
    if (!kaydedilebilir())
        return std::nullopt;
    // Read before the row is posted, so the answer describes the state in which saving began.
    const bool yeni = glbDurum == Ekle;
    if (!m_satirIzgarasi->postRow())
        return std::nullopt;
    return yeni;
}

void TFBaseHareket::odakla(const QString& alan)
{
    if (QWidget* w = findChild<QWidget*>(alan))
        w->setFocus();
}

void TFBaseHareket::kayitSonrasiGoster(bool& sessiz, const std::function<void()>& oku)
{
    // The qualified call runs this class's step and not a descendant's override, which would start
    // the save again.
    TFBaseHareket::BtnKaydetClick();
    sessizEkle(sessiz);
    oku();
}

void TFBaseHareket::Temizle(QWidget* myForm)
{
    // The mode is taken before clearing. If clearing changes the state while browsing, Gozat is
    // put back before setBar reads it; in other modes such a change stands.
    const int mode = glbDurum;
    editorleriTemizle(myForm, mode);
    if (mode == Gozat)
        glbDurum = Gozat;
    setBar();
    for (QToolButton* nav : {dxBarLargeButton1, dxBarLargeButton4, dxBarLargeButton3, dxBarLargeButton2})
        nav->setEnabled(true);
}

// The number handed to `gezin` is the position in this list: 0 first, 1 previous, 2 next, 3 last.
void TFBaseHareket::gezinmeyiBagla(const std::function<void(int)>& gezin)
{
    const QList<QToolButton*> dugmeler{dxBarLargeButton1, dxBarLargeButton4, dxBarLargeButton3, dxBarLargeButton2};
    for (int yon = 0; yon < dugmeler.size(); ++yon)
        connectGuarded(dugmeler.at(yon), &QToolButton::clicked, this, [gezin, yon] { gezin(yon); });
}

void TFBaseHareket::belgeGezin(int yon, const QList<qint64>& numaralar, const QString& gosterilen,
                               const std::function<void()>& bos, const std::function<void(qint64)>& goster)
{
    if (numaralar.isEmpty()) {
        bos();
        return;
    }
    bool ok = false;
    const qint64 no = gosterilen.trimmed().toLongLong(&ok);
    // An empty or non-numeric document number is passed as -1, meaning no current record. When
    // there is no target, nothing is shown and the form stays as it is.
    if (const std::optional<qint64> hedef = belgeGezinti(numaralar, yon, ok ? no : qint64(-1)))
        goster(*hedef);
}

// Calls the add handler directly, without the rights check of ekleBaslat, and with change handlers
// quiet; kayitSonrasiGoster uses it to reset the form after a save.
void TFBaseHareket::sessizEkle(bool& sessiz)
{
    const QScopedValueRollback r(sessiz, true);
    BtnEkleClick();
}

// Checks the right, and if it is missing while browsing, looks for an answered request and checks
// again. With `degistir` true, answer 1 makes the second check pass; answer 2 enables only BtnSil
// and the change is still refused.
void TFBaseHareket::yetkiyleCalistir(bool degistir, const QString& istekTuru, const QString& belgeNo)
{
    const QString k = Dm ? Dm->glbKullaniciAdi : QString();
    const auto izin = [&] { return degistir ? DegistirYetki(k, Tag) : SilYetki(k, Tag); };
    if (!izin() && glbDurum == Gozat && Dm)
        istekOnayi(Dm->IstekKontrol(k, istekTuru, belgeNo));
    if (!izin()) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return;
    }
    if (degistir)
        BtnDegistirClick();
    else
        BtnSilClick();
}

// The search is stored under "<form name>.<control name>", so each control of each form has
// settings of its own.
bool TFBaseHareket::ara(const QString& kontrol, const QString& sql, const QString& sonuc, const QString& genislik,
                        const QString& filtre)
{
    return Dm && arabulKayitli(*Dm, objectName() + QLatin1Char('.') + kontrol, sql, sonuc, genislik, filtre);
}

bool TFBaseHareket::araYaz(QLineEdit* alan, const QString& sql, const QString& sonuc, const QString& genislik,
                           const QString& filtre)
{
    if (!ara(alan->objectName(), sql, sonuc, genislik, filtre))
        return false;
    // Dm needs no check here, as ara() returns true only when it exists. A cancelled search leaves
    // the field unchanged.
    alan->setText(Dm->gvListeleReturn1);
    return true;
}

// Installs the layout of cxGroupBox2, so it can be called only once per form. The panel is created
// but not added to b.kok; the caller places it.
TFBaseHareket::Baslik TFBaseHareket::baslikPaneli(QLineEdit*& numara)
{
    Baslik b;
    b.kok = new QVBoxLayout(cxGroupBox2);
    b.panel = new QWidget(cxGroupBox2);
    b.panel->setObjectName(QStringLiteral("PnlUst"));
    b.izgara = new QGridLayout(b.panel);
    numara = adliEdit(b.panel, "Edthareketno", 1);
    baslikEtiketi(b.izgara, b.panel, QStringLiteral("HareketNo"), 0, 0);
    b.izgara->addWidget(numara, 0, 1);
    return b;
}

// The document is already stored when this runs, so a failed reading is reported as such and not
// as a failed save, which could lead the user to enter it twice. Abort ends quietly.
void TFBaseHareket::kayitSonrasiOku(qint64 no, const std::function<void()>& oku)
{
    try {
        oku();
    } catch (const Abort&) {
    } catch (const Error& e) {
        // All three values are filled in by one arg() call, so a percent sign and digit inside the
        // error text are not taken for a placeholder.
        Dialogs::showMessage(QStringLiteral("%1 numaralı belge kaydedildi, ancak yeniden okunamadı.\n%2 ... %3")
                                 .arg(QString::number(no), e.className(), e.message()));
    }
}

void TFBaseHareket::DilCevir()
{
    oDil = translateCaptions(this, oDil);
}

void TFBaseHareket::FormShow()
{
    // The empty state comes first, so the form opens with its buttons and editors already set
    // before place and language are applied. Tag must be known by now, since setBar checks the
    // right to add.
    DurumDegistir(QStringLiteral("Bos"));
    Temizle(this);
    if (Dm)
        Dm->AcikForm = 1;
    restoreWindowPlace(this, Dm ? Dm->glbMonitorHareket : -1);
    oDil = QStringLiteral("TR");
    DilCevir();
    if (Dm) {
        // today's rates; a day without a rate stays 0, never a made-up 1
        Dm->GunlukKurlar();
        m_panels[0]->setText(Dm->glbFirmaadi);
        m_panels[1]->setText(Dm->glbKullaniciAdi);
        m_panels[2]->setText(Dm->veritabani);
    }
}

void TFBaseHareket::FormClose()
{
    saveWindowPlace(this);
    if (Dm)
        Dm->AcikForm = 0;
}

void TFBaseHareket::BtnKaydetClick()
{
    if (Dm)
        Dm->pDeadLock();
}

// Without Dm the right cannot be confirmed, so the refusal is shown in that case too.
void TFBaseHareket::Btn2Click()
{
    if (Dm && Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 201300))
        Screens::showModal(QStringLiteral("TFKullaniciTercihleri"), this, QStringLiteral("Kullanıcı Tercihleri"));
    else
        Dialogs::showMessage(QStringLiteral("Kullanıcı Tercihleri Ekranına Yetkiniz Bulunmamaktadır."));
}

void TFBaseHareket::BtnMiniMenuClick()
{
    Screens::showModal(QStringLiteral("TFMiniMenu"), this, QStringLiteral("Mini Menü"));
}

} // namespace talvo
