/*
 * Builds the users screen and drives it through the modes Bos, Gozat, Ekle and Degistir held in
 * glbDurum. A user name comes from the name field, the lookup or the record navigation, and
 * KayitOku then has KullanicilarService fill the rights tables and the account fields. Ticks,
 * "Yetki Aktar" and the bulk controls change those tables in memory, where the changes stay until
 * BtnKaydetClick hands fields and tables to the service. AutoEdit is raised while a record or
 * another user's rights are being loaded, which keeps the İzleme cascade quiet.
 */
#include "administration/Kullanicilar.h"

#include "administration/CheckTable.h"
#include "administration/OzelYetkilendirme.h"
#include "core/Arabul.h"
#include "core/BelgeGezinti.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Also the prefix of the names passed to the lookups, such as "FrmKullanicilar.EdtKullanici".
const QString kFormAdi = QStringLiteral("FrmKullanicilar");

} // namespace

TFrmKullanicilar::TFrmKullanicilar(QWidget* parent) : TFBaseHareket(parent)
{
    setObjectName(kFormAdi);
    setWindowTitle(QStringLiteral("KULLANICILAR"));
    Tag = 202200;

    auto* root = new QVBoxLayout(cxGroupBox2);
    cxPageControl1 = new QTabWidget(cxGroupBox2);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));

    auto* genel = new QWidget;
    genel->setObjectName(QStringLiteral("tsGenel"));
    auto* gf = new QGridLayout(genel);
    EdtKullanici = new QLineEdit(genel);
    EdtKullanici->setObjectName(QStringLiteral("EdtKullanici"));
    setTag(EdtKullanici, 1);   // the key: typed only while adding
    BtnKullaniciAra = adliButon(genel, "BtnKullaniciAra", QStringLiteral("..."));
    // The mode methods below switch this button themselves: on in BtnEkleClick, off in
    // BtnDegistirClick, BtnVazgecClick and after a save.
    setTag(BtnKullaniciAra, 1);
    lookupByButton(EdtKullanici, BtnKullaniciAra);
    BtnKullaniciAra->setEnabled(false);
    EdtParola = new QLineEdit(genel);
    EdtParola->setObjectName(QStringLiteral("EdtParola"));
    EdtParola->setEchoMode(QLineEdit::Password);
    edtAciklama = new QPlainTextEdit(genel);
    edtAciklama->setObjectName(QStringLiteral("edtAciklama"));
    gf->addWidget(new QLabel(QStringLiteral("KULLANICI"), genel), 0, 0);
    gf->addWidget(EdtKullanici, 0, 1);
    gf->addWidget(BtnKullaniciAra, 0, 2);
    gf->addWidget(new QLabel(QStringLiteral("PAROLA"), genel), 1, 0);
    gf->addWidget(EdtParola, 1, 1);
    gf->addWidget(new QLabel(QStringLiteral("AÇIKLAMA"), genel), 2, 0);
    gf->addWidget(edtAciklama, 2, 1, 1, 2);
    cxButton1 = adliButon(genel, "cxButton1", QStringLiteral("Bütün Yetkileri Ver"));
    BtnYetkiAktar = adliButon(genel, "BtnYetkiAktar", QStringLiteral("Yetki Aktar"));
    chbTumEkle = adliOnay(genel, "chbTumEkle", QStringLiteral("Tüm Ekleme Yetkileri"));
    chbTumSil = adliOnay(genel, "chbTumSil", QStringLiteral("Tüm Silme Yetkileri"));
    chbTumDegistir = adliOnay(genel, "chbTumDegistir", QStringLiteral("Tüm Değiştirme Yetkileri"));
    auto* sag = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cxButton1, BtnYetkiAktar, chbTumEkle, chbTumSil, chbTumDegistir})
        sag->addWidget(w);
    sag->addStretch(1);
    gf->addLayout(sag, 0, 3, 3, 1);
    cxPageControl1->addTab(genel, QStringLiteral("Genel"));

    auto* kart = new QWidget;
    kart->setObjectName(QStringLiteral("tsKartYetkileri"));
    auto* kf = new QGridLayout(kart);
    // Five boxes to a column: i = 7 lands in row 2 (7 % 5), column 1 (7 / 5). The ten flags fill
    // columns 0 and 1, which leaves column 2 free for the controls added below.
    for (std::size_t i = 0; i < kartBayraklari().size(); ++i) {
        const KartBayragi& b = kartBayraklari()[i];
        bayrakKutulari[i] = adliOnay(kart, b.kutu, QString::fromUtf8(b.baslik));
        kf->addWidget(bayrakKutulari[i], int(i % 5), int(i / 5));
    }
    BtnOzelYetki = adliButon(kart, "BtnOzelYetki", QStringLiteral("Özel Yetkilendirme"));
    setTag(BtnOzelYetki, 1);   // its own mode rule: browsing only
    BtnOzelYetki->setEnabled(false);
    EdtIskonto = new QLineEdit(kart);
    EdtIskonto->setObjectName(QStringLiteral("EdtIskonto"));
    kf->addWidget(BtnOzelYetki, 0, 2);
    kf->addWidget(new QLabel(QStringLiteral("İskonto"), kart), 1, 2);
    kf->addWidget(EdtIskonto, 2, 2);
    cxPageControl1->addTab(kart, QStringLiteral("Kart Yetkileri"));
    root->addWidget(cxPageControl1);

    cxPageControl2 = new QTabWidget(cxGroupBox2);
    cxPageControl2->setObjectName(QStringLiteral("cxPageControl2"));
    // The first text of each entry is a field name and must match the fields
    // KullanicilarService::alanlariKur creates. The flag is true for the four rights, which are
    // the ticked columns.
    const QList<CheckTableModel::Column> sutunlar{
        {QStringLiteral("FormNo"), QStringLiteral("Form No"), false},
        {QStringLiteral("FormUnvan"), QStringLiteral("Form Ünvan"), false},
        {QStringLiteral("Izleme"), QStringLiteral("İzleme"), true},
        {QStringLiteral("Ekleme"), QStringLiteral("Ekleme"), true},
        {QStringLiteral("Silme"), QStringLiteral("Silme"), true},
        {QStringLiteral("Duzeltme"), QStringLiteral("Düzeltme"), true}};
    // The index i ties everything together: entry i of yetkiSekmeleri, table i, model i and page i
    // of cxPageControl2. chbTumClick relies on this when it uses the current page number as a
    // table index.
    for (std::size_t i = 0; i < yetkiSekmeleri().size(); ++i) {
        const YetkiSekmesi& s = yetkiSekmeleri()[i];
        // m_sahip owns the table; m_tablolar and the model hold plain pointers to it, so m_sahip
        // must not drop a table while the form is in use.
        m_sahip.push_back(std::make_unique<MemTable>());
        MemTable* mt = m_sahip.back().get();
        mt->setObjectName(QLatin1String(s.tablo));
        KullanicilarService::alanlariKur(*mt);
        m_tablolar[i] = mt;
        auto* model = new CheckTableModel(mt, sutunlar, this);
        // rows change only while adding or editing; the İzleme cascade stays quiet while filling
        model->setEditable([this] { return glbDurum == Ekle || glbDurum == Degistir; });
        // Only a change of İzleme made outside yazarken cascades to the other three rights.
        // Without the AutoEdit test, loading a user who may view but not delete could end with the
        // delete right ticked.
        model->setOnToggle([this, mt](int row, const QString& field) {
            if (!AutoEdit && field == QLatin1String("Izleme"))
                KullanicilarService::izlemeDegisti(*mt, row);
        });
        m_modeller[i] = model;
        auto* sayfa = new QWidget;
        auto* sl = new QVBoxLayout(sayfa);
        sl->setContentsMargins(0, 0, 0, 0);
        // the bands of the grid: GENEL over the form columns, YETKİLER over the four rights
        auto* bantlar = new QHBoxLayout;
        auto* bGenel = new QLabel(QStringLiteral("GENEL"), sayfa);
        auto* bYetki = new QLabel(QStringLiteral("YETKİLER"), sayfa);
        for (QLabel* l : {bGenel, bYetki}) {
            l->setAlignment(Qt::AlignCenter);
            l->setFrameShape(QFrame::StyledPanel);
        }
        bantlar->addWidget(bGenel, 2);
        bantlar->addWidget(bYetki, 1);
        sl->addLayout(bantlar);
        // The view is named after its table with "mt" cut off: mtMenu gives dbgMenu.
        QTableView* v = checkTableView(sayfa, QStringLiteral("dbg") + QLatin1String(s.tablo).mid(2), model);
        v->setColumnWidth(1, 300);
        sl->addWidget(v, 1);
        cxPageControl2->addTab(sayfa, QString::fromUtf8(s.baslik));
    }
    root->addWidget(cxPageControl2, 1);

    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(EdtKullanici, &QLineEdit::editingFinished, this, [this] { EdtKullaniciExit(); });
    connectGuarded(BtnKullaniciAra, &QPushButton::clicked, this, [this] { EdtKullaniciPropertiesButtonClick(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(BtnYetkiAktar, &QPushButton::clicked, this, [this] { BtnYetkiAktarClick(); });
    // These use clicked, which Qt emits for the user's action but not for setChecked, so resetting
    // a box from code leaves the rights alone.
    connectGuarded(chbTumEkle, &QCheckBox::clicked, this, [this] { chbTumClick(chbTumEkle, QStringLiteral("Ekleme")); });
    connectGuarded(chbTumSil, &QCheckBox::clicked, this, [this] { chbTumClick(chbTumSil, QStringLiteral("Silme")); });
    connectGuarded(chbTumDegistir, &QCheckBox::clicked, this,
                   [this] { chbTumClick(chbTumDegistir, QStringLiteral("Duzeltme")); });
    connectGuarded(BtnOzelYetki, &QPushButton::clicked, this, [this] { BtnOzelYetkiClick(); });
    // The navigation number is cast straight to Kayit, and kayitGit casts it back for
    // belgeGezinti, so the order of the enum's values matters: Ilk is 0 and Son is 3.
    gezinmeyiBagla([this](int yon) { kayitGit(static_cast<Kayit>(yon)); });
}

// Defined here, where MemTable.h is included: unique_ptr needs the complete type to delete the
// tables.
TFrmKullanicilar::~TFrmKullanicilar() = default;

// Removes the rows but keeps the fields, so the tables can be filled again without another
// alanlariKur.
void TFrmKullanicilar::tablolariBosalt()
{
    for (MemTable* m : m_tablolar)
        m->clear();
}

// Runs fn with AutoEdit raised and puts back the earlier value, also when fn throws. Restoring the
// earlier value instead of false keeps the flag up for an outer call when calls nest; a flag left
// up would switch off the İzleme cascade for the user's later clicks.
void TFrmKullanicilar::yazarken(const std::function<void()>& fn)
{
    const bool once = AutoEdit;
    AutoEdit = true;
    try {
        fn();
    } catch (...) {
        AutoEdit = once;
        throw;
    }
    AutoEdit = once;
}

// Loads the rights first, then the account. The rights query lists the forms for an unknown name
// as well, so a new name typed while adding gets the form list on the tabs, unticked where
// yetkiler has no row, and the mode stays Ekle. A name that exists moves the screen to Gozat.
void TFrmKullanicilar::KayitOku(const QString& KullaniciAdi)
{
    yazarken([&] {
        KullanicilarService s(*Dm);
        s.yetkileriOku(KullaniciAdi, m_tablolar);
        if (const std::optional<KullaniciKaydi> k = s.oku(KullaniciAdi)) {
            durumaGec(QStringLiteral("Gozat"));
            EdtKullanici->setText(k->kullaniciadi);
            edtAciklama->setPlainText(k->unvan);
            for (std::size_t i = 0; i < bayrakKutulari.size(); ++i)
                bayrakKutulari[i]->setChecked(k->bayrak[i]);
            EdtIskonto->setText(k->iskonto);
            // The stored password is not part of what the service reads. An empty field later
            // means "keep the password", so text left from another user must not remain here.
            EdtParola->clear();
        }
        // Even an empty name brings back the form list, so the tables are cleared again after the
        // read.
        if (KullaniciAdi.isEmpty())
            tablolariBosalt();
    });
    // Judged by the mode reached: on after a user was found, off while a new name is being added.
    BtnOzelYetki->setEnabled(glbDurum == Gozat);
}

// Starts an empty record. The form rows arrive later, when EdtKullaniciExit passes the typed name
// to KayitOku. kayitGit also calls this to reset the screen before it shows another user.
void TFrmKullanicilar::BtnEkleClick()
{
    durumaGec(QStringLiteral("Ekle"));
    tablolariBosalt();
    EdtIskonto->setText(QStringLiteral("0"));
    EdtKullanici->setReadOnly(false);
    BtnKullaniciAra->setEnabled(true);
    BtnOzelYetki->setEnabled(false);
    cxPageControl1->setCurrentIndex(0);
    cxPageControl2->setCurrentIndex(0);
    EdtKullanici->setFocus();
}

// Keeps the loaded rows and changes the mode. The models ask glbDurum whether they may be edited,
// so the tabs open for ticking without being refilled. The name stays the key of the update.
void TFrmKullanicilar::BtnDegistirClick()
{
    durumaGec(QStringLiteral("Degistir"));
    BtnKullaniciAra->setEnabled(false);
    BtnOzelYetki->setEnabled(false);
}

// Goes to Bos with empty tables instead of reloading the record, so unsaved ticks are dropped and
// the user has to be opened again.
void TFrmKullanicilar::BtnVazgecClick()
{
    durumaGec(QStringLiteral("Bos"));
    tablolariBosalt();
    BtnKullaniciAra->setEnabled(false);
    BtnOzelYetki->setEnabled(false);
}

void TFrmKullanicilar::BtnCikisClick()
{
    close();
}

void TFrmKullanicilar::EdtKullaniciExit()
{
    // an existing name opens that user: an add never overwrites one
    if (glbDurum == Ekle && !EdtKullanici->text().isEmpty())
        KayitOku(EdtKullanici->text());
}

// Puts the picked name into the field and nothing more; the record is opened by EdtKullaniciExit
// once editing of the field finishes. Outside Ekle the name is the key of the record on screen and
// must not be replaced.
void TFrmKullanicilar::EdtKullaniciPropertiesButtonClick()
{
    if (glbDurum != Ekle)
        return;
    const QString ad = objectName() + QLatin1Char('.') + EdtKullanici->objectName();
    if (arabulKayitli(*Dm, ad, QStringLiteral("select KullaniciAdi, Unvan from kullanici"),
                      QStringLiteral("KullaniciAdi"),
                      QStringLiteral("20,50"), EdtKullanici->text()))
        EdtKullanici->setText(Dm->gvListeleReturn1);
    EdtKullanici->setFocus();
}

// The name is trimmed because it is the key in kullanici and yetkiler; the password is taken as
// typed, since a space can belong to it. The discount stays text until the service converts it.
KullaniciKaydi TFrmKullanicilar::kayit() const
{
    KullaniciKaydi k;
    k.kullaniciadi = EdtKullanici->text().trimmed();
    k.parola = EdtParola->text();
    k.unvan = edtAciklama->toPlainText();
    for (std::size_t i = 0; i < bayrakKutulari.size(); ++i)
        k.bayrak[i] = bayrakKutulari[i]->isChecked();
    k.iskonto = EdtIskonto->text();
    return k;
}

// Checks, writes, then changes the mode, in that order: on a refused check or a failed write the
// method returns with the mode and the entries unchanged, so the user can correct them and save
// again.
void TFrmKullanicilar::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    Dm->ReConn_to_DB();
    const KullaniciKaydi k = kayit();
    // Taken before the write, because it decides between insert and update and whether a password
    // is required.
    const bool ekle = glbDurum == Ekle;
    const KullanicilarService::Kontrol c = KullanicilarService::kontrol(k, ekle);
    if (!c.mesaj.isEmpty()) {
        Dialogs::showMessage(c.mesaj);
        (c.alan == KullanicilarService::Alan::Kullanici ? EdtKullanici : EdtParola)->setFocus();
        return;
    }
    // Abort is passed on without a message here; any other Error is shown as a failed save.
    try {
        KullanicilarService(*Dm).kaydet(k, ekle, m_tablolar);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Kayıt Tamalanamadı!"), e);
        return;
    }
    // The typed password is wiped after the commit; if it stayed, the next save of this user would
    // hash and write it again.
    EdtParola->clear();
    durumaGec(QStringLiteral("Gozat"));
    BtnKullaniciAra->setEnabled(false);
    BtnOzelYetki->setEnabled(true);
    TFBaseHareket::BtnKaydetClick();
}

// The screen is emptied only after kayitYap reports success, so a failed delete leaves the record
// in view.
void TFrmKullanicilar::BtnSilClick()
{
    if (!silinebilir())
        return;
    if (Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin Misiniz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı"))
        != DlgButton::Yes)
        return;
    if (!kayitYap([&] { KullanicilarService(*Dm).sil(EdtKullanici->text().trimmed()); }))
        return;
    durumaGec(QStringLiteral("Bos"));
    tablolariBosalt();
    BtnOzelYetki->setEnabled(false);
}

void TFrmKullanicilar::cxButton1Click()
{
    if (glbDurum == Ekle || glbDurum == Degistir)
        KullanicilarService::hepsiniVer(m_tablolar);
}

// Picks the source user; yetkiAktar does the copying, so the copy can also be run without the
// dialog.
void TFrmKullanicilar::BtnYetkiAktarClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString ad = objectName() + QLatin1Char('.') + BtnYetkiAktar->objectName();
    if (arabulKayitli(*Dm, ad, QStringLiteral("select KullaniciAdi, Unvan from kullanici"),
                      QStringLiteral("KullaniciAdi"),
                      QStringLiteral("50,100"), QString()))
        yetkiAktar(Dm->gvListeleReturn1);
}

// Overwrites ticks on the tabs under AutoEdit, so a source who may view but not delete is copied
// as such. The rights are stored with the next save.
void TFrmKullanicilar::yetkiAktar(const QString& kaynak)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    yazarken([&] { KullanicilarService(*Dm).yetkiAktar(kaynak, m_tablolar); });
}

// Works on the visible tab alone and follows the box both ways: ticking grants the right,
// unticking takes it away. Rows without İzleme are skipped by the service.
void TFrmKullanicilar::chbTumClick(QCheckBox* box, const QString& alan)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // QTabWidget gives -1 when it has no page, which must not become an array index.
    const int i = cxPageControl2->currentIndex();
    if (i >= 0)
        KullanicilarService::tumunuAyarla(*m_tablolar[static_cast<std::size_t>(i)], alan, box->isChecked());
}

// Allowed only while browsing, so the dialog gets the name of a loaded user and not one still
// being typed.
void TFrmKullanicilar::BtnOzelYetkiClick()
{
    if (glbDurum != Gozat)
        return;
    TFOzelYetkilendirme f(this);
    f.user = EdtKullanici->text().trimmed();
    f.exec();
}

// Reads the names afresh on each move, so users added or deleted meanwhile are taken into account.
// With no users left the screen goes to Bos.
void TFrmKullanicilar::kayitGit(Kayit k)
{
    const QStringList adlar = KullanicilarService(*Dm).kullanicilar();
    if (adlar.isEmpty()) {
        durumaGec(QStringLiteral("Bos"));
        tablolariBosalt();
        return;
    }
    const QString gosterilen = EdtKullanici->text().trimmed();
    const bool adim = k == Kayit::Onceki || k == Kayit::Sonraki;
    // Previous and next need a shown user to step from, so with an empty name field they do
    // nothing; first and last work without one.
    const std::optional<QString> secilen =
        adim && gosterilen.isEmpty() ? std::nullopt : belgeGezinti<QString>(adlar, static_cast<int>(k), gosterilen);
    if (!secilen)
        return;
    // Resets the fields and tables under AutoEdit, then KayitOku loads the chosen user and moves
    // the mode from Ekle to Gozat.
    yazarken([&] { BtnEkleClick(); });
    KayitOku(*secilen);
}

void TFrmKullanicilar::FormClose()
{
    TFBaseHareket::FormClose();
    // the logged-in user's own changed rights take effect at once
    if (Dm)
        Dm->FillYetki();
}

} // namespace talvo
