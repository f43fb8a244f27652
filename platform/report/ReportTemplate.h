#pragma once
// The parsed form of a report template (XML, extension ".trp"). Lengths are millimetres.
//
// <report>
//   <variable name="Baslik">default text</variable>
//   <query name="CekNakil"><sql>select ... where bordrono = :bordrono</sql></query>
//   <page size="A4|A5|Letter" orientation="portrait|landscape" width="" height=""
//         margins="10" margin-left="" margin-top="" margin-right="" margin-bottom=""
//         columns="1" column-width="" font="Arial" font-size="9">
//     <band type="reportTitle|pageHeader|header|groupHeader|masterData|detailData|
//                 groupFooter|footer|reportSummary|pageFooter" height="8"
//           dataset="frxDBDataset1" sort="StokKod, Tarih desc" condition="ds.Grup"
//           link="masterField=detailField" group="name" visible="expr"
//           new-page="true" reprint="true" stretch="true">
//       <text name="" left="" top="" width="" height="" align="left|center|right|justify"
//             valign="top|center|bottom" font="" size="" bold="" italic="" underline=""
//             color="#000000" fill="" frame="all|l|t|r|b combination" frame-width="0.2"
//             wrap="true" stretch="true" fill-band="true" format="###,##0.00"
//             hide-zeros="true" rotation="0|90|180|270" visible="expr">Text [ds.Field]</text>
//       <line left="" top="" width="" height="" line-width="0.2" color=""/>
//       <rect left="" top="" width="" height="" line-width="" color="" fill=""/>
//       <picture name="" left="" top="" width="" height="" source="[ds.Resim]"
//                keep-aspect="true"/>
//       <barcode name="" type="ean13|code128|qr" show-text="true" rotation="0">[ds.Barkod]</barcode>
//     </band>
//   </page>
// </report>
#include "platform/report/Expression.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo::report {

enum class BandType {
    ReportTitle, PageHeader, Header, GroupHeader, MasterData, DetailData, GroupFooter, Footer, ReportSummary,
    PageFooter
};
QString bandTypeName(BandType t);

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double size = 9;   // points
    bool bold = false, italic = false, underline = false;
};

struct ObjectDef {
    enum class Kind { Text, Line, Rect, Picture, Barcode };
    Kind kind = Kind::Text;
    QString name;
    QRectF geom;
    // text
    TextTemplate content;
    QString rawContent;
    FontSpec font;
    QColor color = Qt::black;
    QColor fill;          // invalid: transparent
    int halign = 0;       // Qt::AlignLeft ... as flags
    int valign = 0;
    bool wrap = true, stretch = false, fillBand = false, hideZeros = false;
    QString format;
    int rotation = 0;
    // frame (text, rect) and line width
    bool frameL = false, frameT = false, frameR = false, frameB = false;
    double lineWidth = 0.2;
    QColor lineColor = Qt::black;
    // picture
    TextTemplate source;
    bool keepAspect = true;
    // barcode
    QString barcodeType;
    bool showText = true;
    ExprPtr visible;
};

struct BandDef {
    BandType type = BandType::MasterData;
    QString name;
    double height = 0;
    QString dataset;
    QStringList sort;
    ExprPtr condition;                     // group header
    QString masterField, detailField;      // detail data link
    QString group;                         // group footer: the group header's name
    ExprPtr visible;
    bool newPage = false;                  // group header: each group starts a page
    bool reprint = false;                  // header / group header: repeated on a new page
    bool stretch = false;
    QList<ObjectDef> objects;
};

struct QueryDef {
    QString name;
    QString sql;
};

struct PageDef {
    QSizeF size{210, 297};
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    int columns = 1;
    double columnWidth = 0;   // 0: the printable width divided by the columns
    QList<BandDef> bands;
    double printableWidth() const { return size.width() - marginLeft - marginRight; }
    double colWidth() const { return columnWidth > 0 ? columnWidth : printableWidth() / std::max(1, columns); }
};

struct TemplateDef {
    QMap<QString, QString> variables;   // name as written -> default text
    QList<QueryDef> queries;
    QList<PageDef> pages;
    bool usesTotalPages = false;
};

// Throws ReportError naming `origin` (the file) and the line of the fault.
TemplateDef parseTemplate(const QString& xml, const QString& origin);

} // namespace talvo::report
