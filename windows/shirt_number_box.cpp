#include "windows/shirt_number_box.h"

#include "format/numbers.h"

#include <QLineEdit>

namespace sb::team {

sb::Result<std::optional<int>> typedShirtNumber(const QLineEdit* box, const QString& action)
{
    const QString text = box->text().trimmed();
    if (text.isEmpty())
        return std::optional<int>();
    const auto number = sb::toWhole(sb::leadingNumber(text), 0, 255);
    if (!number)
        return sb::fail(
            QStringLiteral("%1: the box \"Number:\" (plnumber) accepts shirt numbers from 0 to 255; "
                           "it holds \"%2\". Nothing was written.")
                .arg(action, box->text()));
    return std::optional<int>(int(*number));
}

} // namespace sb::team
