// The account card's controls: one per column of the card's table, placed by its section,
// with the lookups, the customer-relations buttons and the menus beside them.
#include "accounts/CariKartAlanlari.h"
#include "accounts/YeniCari.h"
#include "platform/Guard.h"

#include <QCursor>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace talvo {

namespace {

using Alan = CariKartAlani::Alan;
using Bolum = CariKartAlani::Bolum;

// Gives a widget without a click signal of its own, here the picture label, one that kur can
// connect. A class with Q_OBJECT declared in a .cpp needs the .moc include at the end of this
// file, or its signal does not link.
class TiklamaFiltresi : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void tiklandi();

protected:
    // A press of either mouse button emits the signal and is swallowed, so the watched widget
    // never handles it. Other events pass through untouched, including the release and the
    // double-click event that Qt sends in place of a second fast press, so a double click emits
    // once.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            emit tiklandi();
            return true;
        }
        return QObject::eventFilter(o, e);
    }
};

// Makes the small "..." button that sits beside a field. The parent owns it, and the click is not
// connected here: the caller has to do that or find the button later by its object name.
QToolButton* dugme(QWidget* parent, const QString& name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("..."));
    setTag(b, 1);   // decides by the mode itself
    return b;
}

// Builds the input widget for one table column from its kind and names it after the column's
// control, which is how kur finds it again. A new kind needs its own case here, because w starts
// as null and is used right after the switch.
QWidget* kontrolYap(const CariKartAlani& a, QWidget* parent)
{
    const QString name = QString::fromLatin1(a.kontrol);
    QWidget* w = nullptr;
    switch (a.tur) {
    case Alan::Metin:
        w = new QLineEdit(parent);
        break;
    case Alan::Memo: {
        auto* m = new QPlainTextEdit(parent);
        // Heights are in pixels: a memo in the Diger section may grow to 120, one in another
        // section stays at 48, so an address takes about two or three lines of the form.
        m->setMaximumHeight(a.bolum == Bolum::Diger ? 120 : 48);
        // Without this, Tab would type a tab character into the memo instead of moving to the next
        // field.
        m->setTabChangesFocus(true);
        w = m;
        break;
    }
    case Alan::Yazi:
    case Alan::Secim: {
        // Both list kinds share one combo box and differ only in whether free text is accepted.
        // CbKartTipi is held to its list by name, even when its column is of the Yazi kind.
        auto* c = new QComboBox(parent);
        // the cities take any text; the other lists are fixed
        c->setEditable(a.tur == Alan::Yazi && name != QLatin1String("CbKartTipi"));
        w = c;
        break;
    }
    case Alan::Ondalik: {
        auto* s = new QDoubleSpinBox(parent);
        // The range has to be widened because a double spin box stops at 99.99 by default and
        // silently clamps what it is given: 2500 would be shown as 99.99.
        s->setRange(-1e12, 1e12);
        // The box rounds to its decimals, so LimitAdet holds whole numbers and the other decimal
        // fields keep two places: 12.345 is not kept to the third digit.
        s->setDecimals(name == QLatin1String("LimitAdet") ? 0 : 2);
        s->setGroupSeparatorShown(true);
        s->setButtonSymbols(QAbstractSpinBox::NoButtons);
        w = s;
        break;
    }
    case Alan::Tamsayi: {
        auto* s = new QSpinBox(parent);
        // Values outside the range are clamped, not refused: setting 150000 gives 100000 and
        // setting -5 gives 0.
        s->setRange(0, 100000);
        s->setButtonSymbols(QAbstractSpinBox::NoButtons);
        w = s;
        break;
    }
    case Alan::Onay:
        // The caption is part of the check box itself, which is why kur adds such rows with an
        // empty label.
        w = new QCheckBox(QString::fromUtf8(a.etiket), parent);
        break;
    case Alan::Tarih: {
        auto* e = new QLineEdit(parent);
        // The mask admits digits only but does not check the calendar, so 45.13.2024 can be typed.
        // The dots belong to the text: an untouched field returns "..", not an empty string, so
        // isEmpty() cannot be used to detect a missing date.
        e->setInputMask(QStringLiteral("99.99.9999;_"));
        w = e;
        break;
    }
    }
    w->setObjectName(name);
    return w;
}

} // namespace

// Builds the whole form in a fixed order: tabs and their layouts, one control per table column,
// the extra rows, then the member pointers looked up by name, and last the menus. It needs
// cxGroupBox2 and btn1 to exist already, and is meant to run once, since a widget takes only one
// layout.
void TFrmYeniCari::kur()
{
    auto* root = new QVBoxLayout(cxGroupBox2);
    root->setContentsMargins(0, 0, 0, 0);
    cxPageControl1 = new QTabWidget(cxGroupBox2);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    root->addWidget(cxPageControl1);
    tsGenelBilgiler = new QWidget;
    tsGenelBilgiler->setObjectName(QStringLiteral("tsGenelBilgiler"));
    tsCrm = new QWidget;
    tsCrm->setObjectName(QStringLiteral("tsCrm"));
    cxPageControl1->addTab(tsGenelBilgiler, QStringLiteral("Genel Bilgiler"));
    cxPageControl1->addTab(tsCrm, QStringLiteral("Crm"));

    auto* genel = new QVBoxLayout(tsGenelBilgiler);
    auto* bas = new QHBoxLayout;
    genel->addLayout(bas);
    auto* basForm = new QFormLayout;
    bas->addLayout(basForm, 2);
    imgresim = new QLabel(tsGenelBilgiler);
    imgresim->setObjectName(QStringLiteral("imgresim"));
    imgresim->setFixedSize(150, 150);
    imgresim->setFrameShape(QFrame::Box);
    // The picture is stretched to fill the fixed square without keeping its proportions: a 600x300
    // image is drawn as 150x150.
    imgresim->setScaledContents(true);
    // a click on the picture offers its menu
    auto* tik = new TiklamaFiltresi(imgresim);
    // The filter is a child of the label, so it lives as long as the label and needs no separate
    // cleanup.
    imgresim->installEventFilter(tik);
    connectGuarded(tik, &TiklamaFiltresi::tiklandi, this, [this] { imgresimClick(); });
    bas->addWidget(imgresim);
    auto* sag = new QFormLayout;
    bas->addLayout(sag, 1);

    cxPageControl2 = new QTabWidget(tsGenelBilgiler);
    cxPageControl2->setObjectName(QStringLiteral("cxPageControl2"));
    genel->addWidget(cxPageControl2, 1);
    // Form layout for each section, indexed by the numeric value of Bolum, so a new section must
    // fit within the seven slots and have its slot filled before the column loop. The Genel slot
    // stays null because those fields go to the two layouts beside the picture.
    QFormLayout* sayfalar[7] = {};
    const struct {
        Bolum bolum;
        const char* ad;
        const char* baslik;
    } ic[] = {{Bolum::Iletisim, "tsIletisim", "İletişim Bilgileri"},
              {Bolum::Adres, "tsAdres", "Adres Bilgileri"},
              {Bolum::Diger, "tsDiger", "Diğer Bilgiler"},
              {Bolum::Sosyal, "tsSosyal", "Sosyal Hesaplar"}};
    QWidget* digerSayfa = nullptr;
    for (const auto& s : ic) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(s.ad));
        cxPageControl2->addTab(w, QString::fromUtf8(s.baslik));
        if (s.bolum == Bolum::Diger) {
            // Kept for the column loop, which reaches the note layout through this page.
            digerSayfa = w;
            auto* g = new QGridLayout(w);
            auto* not_ = new QFormLayout;
            g->addLayout(not_, 0, 0, 1, 2);
            auto* vars = new QGroupBox(QStringLiteral("Varsayılan Bilgiler"), w);
            vars->setObjectName(QStringLiteral("GrpVarsayilan"));
            sayfalar[int(Bolum::Diger)] = new QFormLayout(vars);
            g->addWidget(vars, 1, 0);
            auto* odeme = new QGroupBox(QStringLiteral("Ödeme Bilgileri"), w);
            odeme->setObjectName(QStringLiteral("GrpOdeme"));
            // Odeme has no tab of its own: its slot is filled here, while the Diger page is built,
            // and points into the right-hand group box of that page.
            sayfalar[int(Bolum::Odeme)] = new QFormLayout(odeme);
            g->addWidget(odeme, 1, 1);
            // The note layout is local to this loop, so its pointer travels as a void* property on
            // the page. The column loop reads it back and casts it to QFormLayout, so the type
            // stored here and the cast there must change together.
            w->setProperty("notDuzeni", QVariant::fromValue<void*>(not_));
        } else {
            sayfalar[int(s.bolum)] = new QFormLayout(w);
        }
    }
    auto* crmForm = new QFormLayout(tsCrm);
    sayfalar[int(Bolum::Crm)] = crmForm;

    int genelSira = 0;
    for (const CariKartAlani& a : cariKartAlanlari()) {
        // This is only a first parent. Adding the row to a form layout moves the widget under the
        // page or group box that owns the layout, so fields created under cxPageControl2 end up on
        // the right tab.
        QWidget* parent = a.bolum == Bolum::Genel ? tsGenelBilgiler : a.bolum == Bolum::Crm ? tsCrm : cxPageControl2;
        QWidget* w = kontrolYap(a, parent);
        const QString name = QString::fromLatin1(a.kontrol);
        QWidget* satir = w;
        // the lookups and the customer-relations buttons sit beside their fields
        static const QStringList aramali{QStringLiteral("EdtHesapNo"),
                                         QStringLiteral("EdtBankaKodu"),       QStringLiteral("EdtSubeKodu"),
                                         QStringLiteral("EdtMusteriTemsilcisi"), QStringLiteral("EdtSatisTemsilcisi")};
        static const QStringList crmli{QStringLiteral("EdtFirmaSahib"), QStringLiteral("EdtOrtak1"), QStringLiteral("EdtOrtak2"),
                                       QStringLiteral("EdtOrtak3"), QStringLiteral("CbOrtaklikYapisi"),
                                       QStringLiteral("CbSirketYapisi"), QStringLiteral("CbKartTipi")};
        // The key field gets its row from anahtarKur instead of the wrappers below. The cast holds
        // only while the table gives EdtKartNo a kind that kontrolYap builds as a QLineEdit.
        if (name == QLatin1String("EdtKartNo")) {
            satir = anahtarKur(static_cast<QLineEdit*>(w));
        } else if (aramali.contains(name) || crmli.contains(name)) {
            // A form row takes a single field widget, so the field and its button share this
            // borderless container. The field gets all the spare width through its stretch of 1.
            satir = new QWidget(parent);
            auto* h = new QHBoxLayout(satir);
            h->setContentsMargins(0, 0, 0, 0);
            w->setParent(satir);
            h->addWidget(w, 1);
            if (aramali.contains(name)) {
                // The button name is derived from the field: EdtHesapNo gets EdtHesapNoButton.
                QToolButton* b = dugme(satir, name + QStringLiteral("Button"));
                h->addWidget(b);
                const std::pair<const char*, void (TFrmYeniCari::*)()> el[] = {
                    {"EdtHesapNo", &TFrmYeniCari::EdtHesapNoPropertiesButtonClick},
                    {"EdtBankaKodu", &TFrmYeniCari::EdtBankaKoduPropertiesButtonClick},
                    {"EdtSubeKodu", &TFrmYeniCari::EdtSubeKoduPropertiesButtonClick},
                    {"EdtMusteriTemsilcisi", &TFrmYeniCari::EdtMusteriTemsilcisiPropertiesButtonClick},
                    {"EdtSatisTemsilcisi", &TFrmYeniCari::EdtSatisTemsilcisiPropertiesButtonClick}};
                // Only the entry matching this field is connected. The handler pointer is copied
                // into the lambda because the loop variable is gone by the time the button is
                // clicked. A new name in aramali needs an entry in this table too, or its button
                // does nothing.
                for (auto [n, fn] : el)
                    if (name == QLatin1String(n))
                        connectGuarded(b, &QToolButton::clicked, this, [this, fn = fn] { (this->*fn)(); });
                // These two rows also get a caption label after the button. The labels have no
                // table column of their own, and the lookup by name further down relies on them
                // being created here.
                if (name == QLatin1String("EdtBankaKodu") || name == QLatin1String("EdtSubeKodu")) {
                    auto* l = new QLabel(satir);
                    l->setObjectName(name == QLatin1String("EdtBankaKodu") ? QStringLiteral("lblBankaUnvan")
                                                                            : QStringLiteral("lblSubeUnvan"));
                    setTag(l, kTagNeverTranslate);
                    h->addWidget(l, 1);
                }
            } else {
                // Button names do not follow from the field names, for example CbOrtaklikYapisi
                // goes with BtnOrtakYapi, so the pairs are listed. A name added to crmli without a
                // pair here gets a container but no button.
                static const std::pair<const char*, const char*> crmDugme[] = {
                    {"EdtFirmaSahib", "BtnFirmaSahib"}, {"EdtOrtak1", "BtnOrtak1"},
                    {"EdtOrtak2", "BtnOrtak2"},         {"EdtOrtak3", "BtnOrtak3"},
                    {"CbOrtaklikYapisi", "BtnOrtakYapi"}, {"CbSirketYapisi", "BtnSirketYapi"},
                    {"CbKartTipi", "BtnKartTipi"}};
                for (auto [n, b] : crmDugme)
                    if (name == QLatin1String(n))
                        h->addWidget(dugme(satir, QString::fromLatin1(b)));
            }
        }
        const QString etiket = QString::fromUtf8(a.etiket);
        if (a.bolum == Bolum::Genel) {
            // The first eight Genel columns in table order fill the left form (counter 0 to 7),
            // and the ninth onwards goes to the right of the picture. Check boxes and the key
            // field count as well, so inserting a column early in the table pushes the eighth one
            // across.
            QFormLayout* f = genelSira++ < 8 ? basForm : sag;
            if (a.tur == Alan::Onay)
                f->addRow(QString(), satir);
            else
                f->addRow(etiket, satir);
        } else if (name == QLatin1String("EdtAciklama")) {
            // The note field is placed by name, not by section, and takes the fixed caption "Not"
            // instead of its table label. digerSayfa is set by then because the tab list above
            // contains the Diger page.
            static_cast<QFormLayout*>(digerSayfa->property("notDuzeni").value<void*>())->addRow(QStringLiteral("Not"), satir);
        } else {
            QFormLayout* f = sayfalar[int(a.bolum)];
            if (a.tur == Alan::Onay)
                f->addRow(QString(), satir);
            else
                f->addRow(etiket, satir);
        }
        if (name == QLatin1String("EdtTeslimatAdres")) {
            cxCheckBox1 = new QCheckBox(QStringLiteral("Fatura Bilgilerinden Doldur"), parent);
            cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
            // The box is slipped in above the row just added. If the address became row 5 of a
            // layout that now has 6 rows, rowCount() - 1 is 5: the box takes row 5 and the address
            // moves to 6. This relies on the address column belonging to the Adres section.
            sayfalar[int(Bolum::Adres)]->insertRow(sayfalar[int(Bolum::Adres)]->rowCount() - 1, QString(), cxCheckBox1);
        }
    }
    // Added after the column loop so that the button closes the right-hand column, below the Genel
    // fields that overflowed into it.
    btnBtnRapor = new QPushButton(QStringLiteral("RAPORLAR"), tsGenelBilgiler);
    btnBtnRapor->setObjectName(QStringLiteral("btnBtnRapor"));
    setTag(btnBtnRapor, 1);
    sag->addRow(QString(), btnBtnRapor);

    // the counts of the customer-relations tables and the buttons of the tab
    const std::tuple<QLineEdit**, const char*, const char*, QToolButton**, const char*> sayilar[] = {
        {&EdtMagazaSayisi, "EdtMagazaSayisi", "Mağaza Sayısı", &BtnMagSay, "BtnMagSay"},
        {&EdtFirmaSayisi, "EdtFirmaSayisi", "Çalıştığı Firma Sayısı", &BtnFirmaSay, "BtnFirmaSay"},
        {&EdtDistributorSayisi, "EdtDistributorSayisi", "Distribütörlük", &BtnDistriSay, "BtnDistriSay"}};
    // Each entry carries the addresses of the member pointers, so the loop creates the widgets and
    // sets the members in one go. That is why these fields and buttons are absent from the lookups
    // by name below.
    for (auto [edit, ad, etiket, btn, btnAd] : sayilar) {
        auto* satir = new QWidget(tsCrm);
        auto* h = new QHBoxLayout(satir);
        h->setContentsMargins(0, 0, 0, 0);
        *edit = new QLineEdit(satir);
        (*edit)->setObjectName(QString::fromLatin1(ad));
        setTag(*edit, 2);   // filled by the card, never cleared with the fields
        h->addWidget(*edit, 1);
        *btn = dugme(satir, QString::fromLatin1(btnAd));
        h->addWidget(*btn);
        crmForm->addRow(QString::fromUtf8(etiket), satir);
    }
    auto* belgeler = new QHBoxLayout;
    for (auto [ptr, ad, baslik] : {std::tuple{&BtnVarlik, "BtnVarlik", "Varlıklar"}, std::tuple{&BtnTeklif, "BtnTeklif", "Teklifler"},
                                   std::tuple{&BtnSiparis, "BtnSiparis", "Siparişler"}}) {
        *ptr = new QPushButton(QString::fromUtf8(baslik), tsCrm);
        (*ptr)->setObjectName(QString::fromLatin1(ad));
        setTag(*ptr, 1);
        belgeler->addWidget(*ptr);
    }
    // An empty row that separates the counts from the document buttons. The cast picks the QWidget
    // overload, since a bare nullptr would match the QLayout one just as well.
    crmForm->addRow(QString(), static_cast<QWidget*>(nullptr));
    crmForm->addRow(belgeler);

    // the named members
    const auto bul = [this](auto*& ptr, const char* name) {
        // The search uses both the member's type and the name, so a column whose kind changes, say
        // from a line edit to a combo box, is no longer found even under the same name. Q_ASSERT
        // reports that in debug builds only, so run one after changing the table or renaming a
        // control.
        ptr = findChild<std::remove_reference_t<decltype(*ptr)>*>(QString::fromLatin1(name));
        Q_ASSERT(ptr);
    };
    bul(EdtKartNo, "EdtKartNo");
    bul(EdtHesapNo, "EdtHesapNo");
    // Only a hint shown while the field is empty. Unlike the date mask, it does not restrict what
    // can be typed.
    EdtHesapNo->setPlaceholderText(QStringLiteral("###.##.#####"));
    bul(EdtBankaKodu, "EdtBankaKodu");
    bul(EdtSubeKodu, "EdtSubeKodu");
    bul(EdtMusteriTemsilcisi, "EdtMusteriTemsilcisi");
    bul(EdtSatisTemsilcisi, "EdtSatisTemsilcisi");
    bul(EdtFirmaSahib, "EdtFirmaSahib");
    bul(EdtOrtak1, "EdtOrtak1");
    bul(EdtOrtak2, "EdtOrtak2");
    bul(EdtOrtak3, "EdtOrtak3");
    bul(EdtUnvan, "EdtUnvan");
    bul(EdtFaturaAdres, "EdtFaturaAdres");
    bul(EdtTeslimatAdres, "EdtTeslimatAdres");
    bul(CbKartTipi, "CbKartTipi");
    bul(CbFaturaIl, "CbFaturaIl");
    bul(CbTeslimatIl, "CbTeslimatIl");
    bul(CbFaturaUlke, "CbFaturaUlke");
    bul(CbTeslimatUlke, "CbTeslimatUlke");
    bul(cbDefaultPB, "cbDefaultPB");
    bul(CbOrtaklikYapisi, "CbOrtaklikYapisi");
    bul(CbSirketYapisi, "CbSirketYapisi");
    bul(CbAktif, "CbAktif");
    bul(cbKurFarki, "cbKurFarki");
    bul(lblBankaUnvan, "lblBankaUnvan");
    bul(lblSubeUnvan, "lblSubeUnvan");
    bul(BtnFirmaSahib, "BtnFirmaSahib");
    bul(BtnOrtak1, "BtnOrtak1");
    bul(BtnOrtak2, "BtnOrtak2");
    bul(BtnOrtak3, "BtnOrtak3");
    bul(BtnOrtakYapi, "BtnOrtakYapi");
    bul(BtnSirketYapi, "BtnSirketYapi");
    // This button has no member, so it is fetched by name, which works only after the column loop
    // has created it.
    connectGuarded(findChild<QToolButton*>(QStringLiteral("BtnKartTipi")), &QToolButton::clicked, this,
                   [this] { BtnKartTipiClick(); });
    // The currencies are fixed here rather than loaded. An empty combo box selects the first item
    // it receives, so TL is current until something else is chosen.
    cbDefaultPB->addItems({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
    setTag(btn1, 1);   // its right-click menu works in every mode

    pmRapor = new QMenu(this);
    pmRapor->setObjectName(QStringLiteral("pmRapor"));
    const std::tuple<const char*, const char*, void (TFrmYeniCari::*)()> rapor[] = {
        {"zelCariEkran1", "Özel Cari Ekranı", &TFrmYeniCari::zelCariEkran1Click},
        {"zet1", "Özet", &TFrmYeniCari::zet1Click},
        {"Ekstre1", "Ekstre", &TFrmYeniCari::Ekstre1Click},
        {"EkstreDetay1", "Ekstre(Detay)", &TFrmYeniCari::EkstreDetay1Click},
        {"SatRaporlarAylk1", "Satış/Alış Raporları(Aylık)", &TFrmYeniCari::SatRaporlarAylk1Click},
        {"CariAnalizEkran1", "Cari Analiz Ekranı Satış", &TFrmYeniCari::CariAnalizEkran1Click}};
    // The menu follows the order of the table, and each action takes the first text as its object
    // name and the second as its caption. A new report needs only a new entry with its handler.
    for (auto [ad, baslik, fn] : rapor) {
        QAction* a = pmRapor->addAction(QString::fromUtf8(baslik));
        a->setObjectName(QString::fromLatin1(ad));
        connectGuarded(a, &QAction::triggered, this, [this, fn = fn] { (this->*fn)(); });
    }
    pmTanim = new QMenu(this);
    pmTanim->setObjectName(QStringLiteral("pmTanim"));
    const std::tuple<const char*, const char*, void (TFrmYeniCari::*)()> tanim[] = {
        {"Dzenle1", "Düzenle", &TFrmYeniCari::Dzenle1Click},
        {"L1", "iL Ekle", &TFrmYeniCari::L1Click},
        {"lkeEkle1", "Ülke Ekle", &TFrmYeniCari::lkeEkle1Click}};
    for (auto [ad, baslik, fn] : tanim) {
        QAction* a = pmTanim->addAction(QString::fromUtf8(baslik));
        a->setObjectName(QString::fromLatin1(ad));
        connectGuarded(a, &QAction::triggered, this, [this, fn = fn] { (this->*fn)(); });
    }
    // Qt emits customContextMenuRequested only under this policy. The signal's position is
    // relative to the button while popup expects screen coordinates, hence the cursor position.
    btn1->setContextMenuPolicy(Qt::CustomContextMenu);
    connectGuarded(btn1, &QWidget::customContextMenuRequested, this, [this] { pmTanim->popup(QCursor::pos()); });
    // The menu is only prepared here. A press on the picture goes through the event filter to
    // imgresimClick, not straight to this menu.
    pmResim = new QMenu(this);
    pmResim->setObjectName(QStringLiteral("pmResim"));
    QAction* yukle = pmResim->addAction(QStringLiteral("Resim Yükle"));
    yukle->setObjectName(QStringLiteral("ResimYkle1"));
    connectGuarded(yukle, &QAction::triggered, this, [this] { ResimYkle1Click(); });
}

} // namespace talvo

#include "YeniCariDuzen.moc"
