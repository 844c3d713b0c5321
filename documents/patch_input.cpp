/*
 * Turns a patch file into checked changes: bounded bytes, then rows in the given form, then parsed
 * changes, whose refusals finally pass through the form's own finish(). The SheetInput is kept
 * beside the result because named() needs it again for refusals found later.
 */
#include "documents/patch_input.h"

#include "storage/sheet_file.h"

namespace sb {

Result<PatchInput> PatchInput::read(const QString& path, sheet::SheetForm form)
{
    // Read with a bound, so that a huge file, a pipe or a device cannot fill the memory.
    auto bytes = readSheetFile(path);
    if (!bytes)
        return bytes.takeError();
    if (const auto other = sheet::unreadFormReason(path, *bytes))
        return fail(*other);
    auto input = sheet::SheetInput::read(std::move(bytes).value(), form, sheet::SheetKind::Patch);
    if (!input)
        return input.takeError();
    PatchInput patch(std::move(input).value());
    auto read = patch::readPatch(patch.m_input.rows());
    if (!read)
        return read.takeError();
    patch.m_read = std::move(read).value();
    auto finished = patch.m_input.finish(patch.m_read.checked);
    if (!finished)
        return finished.takeError();
    patch.m_read.checked = std::move(finished).value();
    return patch;
}

sheet::Refusals PatchInput::named(const sheet::Refusals& refusals) const
{
    // finish() takes a whole outcome, so the refusals travel in an otherwise empty one; if it
    // fails, they come back as they were given.
    sheet::ImportOutcome outcome;
    outcome.refusals = refusals;
    auto finished = m_input.finish(outcome);
    return finished ? finished->refusals : refusals;
}

} // namespace sb
