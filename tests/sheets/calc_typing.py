# Runs inside LibreOffice Calc (a Python macro): opens a workbook, enters cells as a user types
# them, notes the cells that Calc's data validation marks invalid (its Tools, Detective, Mark Invalid
# Data), and saves the workbook as .xlsx.
# The job is a JSON file named by SB_CALC_JOB: {"book", "cells": [["K5", "91"], ...], "saved",
# "report"}; the report lists the invalid cells, one a line ("K5"), or "error: ..." on a failure.
import json
import os

import uno
from com.sun.star.beans import PropertyValue


def _property(name, value):
    result = PropertyValue()
    result.Name = name
    result.Value = value
    return result


def _type_and_save(job):
    document = XSCRIPTCONTEXT.getDesktop().loadComponentFromURL(
        uno.systemPathToFileUrl(job["book"]), "_blank", 0, (_property("Hidden", True),))
    sheet = document.Sheets.getByIndex(0)
    context = XSCRIPTCONTEXT.getComponentContext()
    dispatcher = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", context)
    frame = document.CurrentController.Frame
    for reference, text in job["cells"]:
        # Entered as typed, the text is read by the cell's format ("0042" stays text in a text
        # column); setFormula() would read it as a number whatever the format.
        dispatcher.executeDispatch(frame, ".uno:GoToCell", "", 0, (_property("ToPoint", reference),))
        dispatcher.executeDispatch(frame, ".uno:EnterString", "", 0, (_property("StringName", text),))
    sheet.showInvalid()
    invalid = []
    shapes = sheet.DrawPage
    for i in range(shapes.Count):
        invalid.append(shapes.getByIndex(i).Anchor.AbsoluteName.split(".")[-1].replace("$", ""))
    document.storeToURL(uno.systemPathToFileUrl(job["saved"]), (_property("FilterName", "Calc MS Excel 2007 XML"),))
    document.close(True)
    return invalid


def run(*_):
    try:
        with open(os.environ["SB_CALC_JOB"], encoding="utf-8") as file:
            job = json.load(file)
        try:
            lines = _type_and_save(job)
        except Exception as error:  # the test shows what failed
            lines = ["error: %r" % (error,)]
        with open(job["report"], "w", encoding="utf-8") as file:
            file.write("".join(line + "\n" for line in lines))
    finally:
        # Without this the headless program would wait on; a missing report fails the test.
        XSCRIPTCONTEXT.getDesktop().terminate()


g_exportedScripts = (run,)
