#pragma once

#include <initializer_list>
#include <optional>

#include "summertimecodec.h"
#include "tscalardialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The switch's daylight-saving rule: off, repeating (a week and weekday of
// a month, every year) or annual (a day of a month), the offset in
// minutes, and a start and an end point of the kind the status names. The
// status and offset are one scalar group, the repeating points another, the
// annual points a third; each point is written as its octets, which hidden
// edits hold in hex. A start and its end are written together, never a
// repeating and an annual pair by the same command.
class TfrmSummerTime : public TScalarDialog {
    Q_OBJECT
public:
    enum StatusItem { TimeStatusItem, OffsetItem };

    struct RepeatingControls {
        QCheckBox* Check;
        QWidget* Line;
        QComboBox* Week;
        QComboBox* Weekday;
        QComboBox* Month;
        QLineEdit* Hour;
        QLineEdit* Minute;
        QLineEdit* Octets;  // hidden, bound to the variable
    };
    struct AnnualControls {
        QCheckBox* Check;
        QWidget* Line;
        QLineEdit* Day;
        QComboBox* Month;
        QLineEdit* Hour;
        QLineEdit* Minute;
        QLineEdit* Octets;
    };

    explicit TfrmSummerTime(QWidget* owner);

    QComboBox* cbxTimeStatus;
    QLineEdit* edtOffset;
    RepeatingControls RepeatStart;
    RepeatingControls RepeatEnd;
    AnnualControls AnnualStart;
    AnnualControls AnnualEnd;
    QPushButton* btnRefresh;
    QPushButton* btnSet;
    QPushButton* btnCheckAll;
    QPushButton* btnClearChecks;
    QPushButton* btnClose;
    // The repeating and the annual points; status lines in the memo.
    OvSNMPRequest2Edits* RepeatingBinding;
    OvSNMPRequest2Edits* AnnualBinding;

    void btnRefreshClick();
    void btnSetClick();
    // The points of the status's kind show, the others hide; either way their boxes are cleared.
    void cbxTimeStatusChange();
    void btnCheckAllClick();
    void btnClearChecksClick();
    void btnCloseClick() { close(); }

private:
    OvSNMPRequest2Edits* AddPointBinding(const OvSNMPVarDef* table);
    RepeatingControls AddRepeatingLine(const QString& caption, OvSNMPRequest2Edits* binding, int item);
    AnnualControls AddAnnualLine(const QString& caption, OvSNMPRequest2Edits* binding, int item);
    // A point's line: its check box, the controls of its date, hour ":" minute,
    // and the hidden edit of its octets, bound to the point's variable.
    QLineEdit* AddPointLine(QCheckBox* check, QWidget* line, std::initializer_list<QWidget*> date, QLineEdit* hour,
                            QLineEdit* minute, OvSNMPRequest2Edits* binding, int item);
    std::vector<QCheckBox*> PointChecks() const;

    // Reads a group of points; false, with the failure in the memo, when that failed.
    bool ReadPoints(OvSNMPRequest2Edits* binding);
    void ShowRepeating();
    void ShowAnnual();
    // Writes the checked status and offset; false when the command must stop.
    bool WriteStatus();
    void WriteRepeating();
    void WriteAnnual();
    void WritePoints(OvSNMPRequest2Edits* binding);
};
