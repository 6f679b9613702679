#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

struct StockLineDisplay;

// A host's cart as the cart page shows it: one row per line in cart order, each with the
// texts of its kind (title, imageUrl, skuLine, thirdLine, amountsLine) and, on a line that the
// server's last refusal of the bill named, that refusal (refusal). The lines themselves and
// their kind are known to CartList<T> (cartList.h) only.
class CartListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the cart page's host")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY countChanged)
public:
    enum Role {
        TitleRole = Qt::UserRole,
        ImageUrlRole,
        SkuLineRole,
        ThirdLineRole,
        AmountsRole,
        RefusalRole
    };

    ~CartListModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return lineCount(); }
    bool isEmpty() const { return lineCount() == 0; }

    // The row's delete button: the line goes at once, without confirmation.
    Q_INVOKABLE void removeLine(int row);
    // A tap on the row: its plain SKU (never masked) to the clipboard, then "SKU Copied".
    Q_INVOKABLE void copySku(int row) const;
    // Only a successful save empties the cart.
    void clear();
    // The server refused the bill with this message: the lines whose SKU it names are marked
    // with it (a unit sold or held meanwhile: "356938035643805 Is No Longer In Stock"), every
    // other line is unmarked, and all stay in the cart. A refusal that names no line's SKU
    // ("Stock Not Available") marks none. Gives the number of lines marked.
    int markRefusedLines(const QString &message);
    // The refusal a line is marked with; empty when none.
    QString refusalOf(int row) const;
    // Some cart of the run holds lines that no saved bill took yet.
    static bool anyHoldsLines();

    // What the row of a line shows.
    virtual StockLineDisplay lineDisplay(int row) const = 0;

signals:
    void countChanged();

protected:
    explicit CartListModel(QObject *parent);

    virtual int lineCount() const = 0;
    virtual void eraseLine(int row) = 0;
    virtual void clearLines() = 0;
    // Around appending one line at the end.
    void beginAppendLine();
    void endAppendLine();

private:
    void refreshRows();

    // The last refusal and the plain SKUs of the lines it named.
    QString m_refusal;
    QStringList m_refusedSkus;
};
