/*
 * Shared helpers of the forms: they make named controls, lay out header captions, reduce masked
 * text to what was typed and report failures in one way. The parent passed in owns the controls.
 * kayitYap and islemYap both run their step through yap, which hands an exception to kayitHatasi;
 * that one decides whether it is shown or travels on. aramaMetni picks between plain text and
 * maskesizMetin.
 */
#include "shell/FormAraclari.h"

#include "platform/Dialogs.h"
#include "platform/LookupButton.h"
#include "shell/AdliDenetim.h"
#include "shell/BaseForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTime>
#include <QToolButton>

namespace talvo {

QLineEdit* adliEdit(QWidget* parent, const char* name, int tag)
{
    auto* e = adli(new QLineEdit(parent), name);
    // Tag 0 stands for "no tag": setTag is not called at all.
    if (tag)
        setTag(e, tag);
    return e;
}

// text() of an untouched field still returns the two dots of the mask, so isEmpty() does not tell
// whether a date was typed; aramaMetni gives "" for it.
QLineEdit* tarihEdit(QWidget* parent, const char* name, int tag)
{
    QLineEdit* e = adliEdit(parent, name, tag);
    e->setInputMask(QStringLiteral("99.99.9999;_"));
    return e;
}

QLineEdit* saatEdit(QWidget* parent, const char* name, int tag)
{
    QLineEdit* e = adliEdit(parent, name, tag);
    e->setInputMask(QStringLiteral("99:99:99;_"));
    return e;
}

QToolButton* adliDugme(QWidget* parent, const char* name, const QString& text)
{
    auto* b = adli(new QToolButton(parent), name);
    b->setText(text);
    return b;
}

// eylem is dereferenced without a test, so every entry needs a valid address to receive its
// action.
void eylemleriEkle(QMenu* m, std::initializer_list<MenuEylemi> eylemler)
{
    for (const MenuEylemi& e : eylemler) {
        *e.eylem = m->addAction(QString::fromUtf8(e.yazi));
        (*e.eylem)->setObjectName(QLatin1String(e.ad));
    }
}

QToolButton* urunEkleDugmesi(QWidget* parent, QMenu*& menu, std::initializer_list<MenuEylemi> yollar)
{
    QToolButton* b = adliDugme(parent, "BtnUrunEkle", QStringLiteral("Ürün Ekle"));
    // The button owns the menu, so the caller's pointer is valid only as long as the button lives.
    menu = new QMenu(b);
    menu->setObjectName(QStringLiteral("pmUrunEkle"));
    eylemleriEkle(menu, yollar);
    b->setMenu(menu);
    // Only the arrow opens the menu; a click on the button itself still emits clicked().
    b->setPopupMode(QToolButton::MenuButtonPopup);
    return b;
}

QComboBox* adliSecim(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = adli(new QComboBox(parent), name);
    c->addItems(items);
    return c;
}

QCheckBox* adliOnay(QWidget* parent, const char* name, const QString& text)
{
    return adli(new QCheckBox(text, parent), name);
}

QPushButton* adliButon(QWidget* parent, const char* name, const QString& text)
{
    return adli(new QPushButton(text, parent), name);
}

bool excelDosyasiSec(QWidget* parent, QLineEdit* alan, const std::function<QString()>& secici)
{
    // A set secici replaces the dialog completely. An empty path from either counts as cancelled
    // and leaves alan unchanged.
    const QString yol = secici ? secici()
                               : QFileDialog::getOpenFileName(parent, QStringLiteral("Excel Dosyası"), QString(),
                                                              QStringLiteral("Excel (*.xlsx *.xls);;Tüm Dosyalar (*)"));
    if (yol.isEmpty())
        return false;
    alan->setText(yol);
    return true;
}

QLabel* baslikEtiketi(QGridLayout* g, QWidget* parent, const QString& text, int r, int c)
{
    auto* l = new QLabel(QStringLiteral("  ") + text, parent);
    QFont f = l->font();
    // Set explicitly, so that a bold font of the parent is not inherited by the caption.
    f.setBold(false);
    l->setFont(f);
    g->addWidget(l, r, c);
    return l;
}

void basligiYerlestir(QGridLayout* g, QWidget* parent, std::initializer_list<BaslikYeri> alanlar)
{
    for (const BaslikYeri& a : alanlar) {
        // With a caption, {"No", alan, 2, 0, 3} puts the label at row 2, column 0 and the field at
        // column 1 over three columns. With a null etiket the field itself starts at column 0. An
        // empty string is not null and still takes a column.
        int sutun = a.sutun;
        if (a.etiket)
            baslikEtiketi(g, parent, QString::fromUtf8(a.etiket), a.satir, sutun++);
        g->addWidget(a.alan, a.satir, sutun, 1, a.genislik);
    }
}

bool cariAdiniYaz(QLineEdit* no, QLineEdit* unvanAlani, bool bulundu, const QString& unvan)
{
    if (!bulundu) {
        Dialogs::showMessage(QStringLiteral("CariNo Bulunamadı!"));
        no->clear();
        unvanAlani->clear();
        no->setFocus();
        return false;
    }
    unvanAlani->setText(unvan);
    return true;
}

void kayitHatasi(const std::function<void()>& basarisiz, const QString& hataMesaji)
{
    try {
        // Rethrows the exception being handled to sort it by type; with none in flight this ends
        // the program, so call it only from a catch block.
        throw;
    } catch (const Abort&) {
        // Abort passes on before basarisiz runs or a message appears.
        throw;
    } catch (const Error& e) {
        // Runs before the message, so the screen is already restored while the user reads it.
        if (basarisiz)
            basarisiz();
        Dialogs::showError(hataMesaji, e);
    }
}

namespace {

bool yap(const std::function<void()>& is, const std::function<void()>& basarisiz, const QString& baslik)
{
    try {
        is();
        return true;
    } catch (...) {
        // Returns only for an Error, and yap then gives false; anything else leaves yap as an
        // exception.
        kayitHatasi(basarisiz, baslik);
    }
    return false;
}

} // namespace

bool kayitYap(const std::function<void()>& is, const std::function<void()>& basarisiz)
{
    return yap(is, basarisiz, QStringLiteral("Kayıt Tamamlanamadı!"));
}

bool islemYap(const std::function<void()>& is)
{
    return yap(is, {}, QStringLiteral("İşlem başarısız."));
}

QAction* aramaDugmesi(QLineEdit* e, const char* name)
{
    return addLookupButton(e, QLatin1String(name));
}

// Walks the mask to learn which shown positions are typed, then cuts the text to the span between
// the first and last filled one. Literals inside that span stay, blanks are dropped. With
// "99.99.9999;_", "12.0_.____" gives "12.0" and "1_.05.____" gives "1.05".
QString maskesizMetin(const QString& shown, const QString& inputMask)
{
    // ";c" after the mask names its blank character (a blank by default)
    QString mask = inputMask;
    QChar blank = u' ';
    const qsizetype semi = mask.indexOf(u';');
    if (semi >= 0) {
        if (semi + 1 < mask.size())
            blank = mask.at(semi + 1);
        mask.truncate(semi);
    }
    // one flag per shown position: true where the user types, false for a literal
    static const QString inputChars = QStringLiteral("AaNnXx9D0d#HhBb");
    // Mask characters that take up no shown position; counting them would shift every flag after
    // them.
    static const QString noPosition = QStringLiteral("<>!{}[]");
    QList<bool> typed;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        // A backslash makes the next mask character a literal, so the pair counts as one shown
        // position. A lone one at the end counts as none.
        if (c == u'\\') {
            if (i + 1 < mask.size()) {
                typed << false;
                ++i;
            }
            continue;
        }
        if (noPosition.contains(c))
            continue;
        typed << inputChars.contains(c);
    }
    const auto filled = [&](qsizetype i) { return typed.at(i) && i < shown.size() && shown.at(i) != blank; };
    // With nothing filled, or an empty mask where last is -1, first ends up past last and the
    // result is "".
    qsizetype first = 0, last = typed.size() - 1;
    while (first <= last && !filled(first))
        ++first;
    while (last >= first && !filled(last))
        --last;
    QString out;
    for (qsizetype i = first; i <= last && i < shown.size(); ++i)
        if (!typed.at(i) || shown.at(i) != blank)
            out += shown.at(i);
    return out.trimmed();
}

QString aramaMetni(const QLineEdit* e)
{
    if (!e)
        return {};
    if (e->inputMask().isEmpty())
        return e->text().trimmed();
    // displayText() keeps the blank characters, so its positions line up with the mask; text()
    // leaves them out.
    return maskesizMetin(e->displayText(), e->inputMask());
}

QString saatMetni(const QTime& t)
{
    // 14:07:35 becomes "14:07:00". t must be valid, since an invalid time formats to an empty
    // string.
    return t.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
}

bool silmeOnaylandi()
{
    // Any answer other than Yes counts as a refusal.
    return Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"), DlgType::Confirmation,
                               {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı"))
           == DlgButton::Yes;
}

} // namespace talvo
