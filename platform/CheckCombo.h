#pragma once
// A drop-down of entries with tick boxes: each entry is a code with the text shown for it.
// The closed box shows the ticked texts joined by its delimiter (";" unless set) or
// "Seçiniz" when none is ticked;
// callers store the ticked codes joined by ";" (never the word "Seçiniz").
#include <QComboBox>
#include <QStringList>

class QStandardItemModel;

namespace talvo {

class CheckCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CheckCombo(QWidget* parent = nullptr);

    static QString bosMetin() { return QStringLiteral("Seçiniz"); }

    // Drops every entry, the extra ones too.
    void clearEntries();
    void addEntry(const QString& kod, const QString& aciklama);
    int entryCount() const;
    QString entryCode(int i) const;
    QString entryText(int i) const;
    bool isExtra(int i) const;   // added by setCodes for a code not offered

    bool isChecked(const QString& kod) const;
    void setChecked(const QString& kod, bool on);
    // Unticks every entry and drops the extra ones.
    void uncheckAll();
    // Ticks every entry whose code is one of the ";"-separated parts (exact comparison); a
    // part no entry has is added at the end as an extra ticked entry, so it is kept when
    // the codes are stored again.
    void setCodes(const QString& kodlar);
    // The ticked codes in entry order joined by ";"; empty when none is ticked.
    QString codes() const;
    QStringList checkedCodes() const;
    // What the closed box shows.
    QString displayText() const;
    void setDelimiter(QChar c);

    // Closes the list and reports it (the callers' close-up).
    void hidePopup() override;

signals:
    void checksChanged();
    void closedUp();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int indexOfCode(const QString& kod) const;
    QStandardItemModel* m_model;
    QChar m_delimiter = u';';
};

} // namespace talvo
