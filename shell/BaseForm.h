#pragma once
// Base of the plain forms: the window place remembered per user and form, caption
// translation into the login language, the open-form flag. A program whose forms behave
// otherwise hands in its own behaviour (the store terminal: the user's theme only).
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QVBoxLayout>
#include <functional>
#include <utility>
#include <vector>

namespace talvo {

class GridView;
class IniFile;

// What a program's plain forms (and the shared dialogs made on them) do when shown and when
// closed, instead of the main program's window place, translation and open-form flag. Empty
// functions: the main program's behaviour.
struct FormDavranisi {
    std::function<void(QDialog* form)> gosterildi;
    std::function<void(QDialog* form)> kapandi;
};
void setFormDavranisi(FormDavranisi davranis);
const FormDavranisi& formDavranisi();

// The "Tag" of a control steers the base forms (2: keeps its text, 1: key field or a
// button that keeps its state, 5: a bar button, 888888: never translated).
int tagOf(const QObject* o);
void setTag(QObject* o, int tag);
inline constexpr int kTagNeverTranslate = 888888;

// "Forms<user>.ini" in the data folder.
QString formsIniPath();
// "Rapor<user>.ini" in the data folder: the report screens' filters.
QString raporIniPath();

// Window place rules shared by both bases.
void restoreWindowPlace(QWidget* w, int monitor);
void saveWindowPlace(QWidget* w);

// A vertical layout filling `w` to its edges: the client panel's and the frame's own.
QVBoxLayout* kenarsizDuzen(QWidget* w);

// Translates captions of w's controls from `from` into the login language; returns it.
QString translateCaptions(QWidget* w, const QString& from, bool labelsToo = true);

// The show and close steps of both bases: FormShow once when the dialog is first shown (a
// spontaneous show does not count), FormClose once when it is done, each guarded.
class AdimliDiyalog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}

    // The grid's column order, widths and grouping are the user's, kept under `bolum`: written
    // before FormClose, read after FormShow unless FormShow read them itself (for steps that
    // need the user's layout, such as a column chooser).
    void izgaraDuzeni(GridView* izgara, const QString& bolum);
    void izgaraDuzenleriniOku();

    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    std::vector<std::pair<QPointer<GridView>, QString>> m_izgaraDuzenleri;
    bool m_duzenlerOkundu = false;
    bool m_shown = false;
    bool m_gosteriliyor = false;   // inside the show step
};

class TFBaseForm : public AdimliDiyalog {
    Q_OBJECT
    // openers that know only the widget give the form number as the "Tag" property
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TFBaseForm(QWidget* parent = nullptr);

    QString oDil = QStringLiteral("TR");
    int Tag = 0;   // form number set by the opener

    virtual void DilCevir();

protected:
    // Descendants that handle these call the base first.
    void FormShow() override;
    void FormClose() override;

    QWidget* cxGroupBox1 = nullptr;   // client panel descendants fill
};

} // namespace talvo
