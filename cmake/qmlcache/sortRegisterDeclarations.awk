# Each binding that qmlcachegen compiles opens with a run of register declarations whose
# order follows pointer hashes, so it changes from run to run and from folder to folder. The
# declarations carry no initialisers; sorting each run gives the same C++ every time, and
# the compiler cache can reuse its object.
function flush(   i, j, line) {
    for (i = 2; i <= count; i++) {
        line = held[i]
        for (j = i - 1; j >= 1 && held[j] > line; j--)
            held[j + 1] = held[j]
        held[j + 1] = line
    }
    for (i = 1; i <= count; i++)
        print held[i]
    count = 0
}
inRun && /^[A-Za-z_][A-Za-z0-9_:<>, *&]*[ *&]r[0-9]+_[0-9]+;$/ { held[++count] = $0; next }
inRun { flush(); inRun = 0 }
{ print }
/^Q_UNUSED\(argumentsPtr\)$/ { inRun = 1; count = 0 }
END { if (inRun) flush() }
