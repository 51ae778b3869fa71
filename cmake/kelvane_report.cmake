# Script: writes the build report, the resource "KelvaneReport", to OUTPUT. The file is rewritten only when its text
# changes, and no source file depends on it, so that a new report never makes anything compile again.
#   -DOUTPUT=<file> -DSOURCE=<checkout> -DPLATFORM=<text> -DOPTIONS=<text> -DNOTES=<text>
cmake_minimum_required(VERSION 3.25)

function(git_output variable)
    execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY ${SOURCE}
        OUTPUT_VARIABLE output ERROR_QUIET RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed)
        set(output "unknown")
    endif()
    set(${variable} "${output}" PARENT_SCOPE)
endfunction()

# As a JSON string, quotes included.
function(json_string variable text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Local time in ticks of 100 ns since the midnight that starts the year 1.
function(local_ticks variable)
    string(TIMESTAMP year "%Y")
    string(TIMESTAMP month "%m")
    string(TIMESTAMP day "%d")
    string(TIMESTAMP hour "%H")
    string(TIMESTAMP minute "%M")
    string(TIMESTAMP second "%S")
    foreach(part month day hour minute second)  # no leading zeros: math would read them as octal
        math(EXPR ${part} "1${${part}} - 100")
    endforeach()
    # Days since 1 January of the year 1, by the Gregorian calendar.
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 12")
    endif()
    math(EXPR days "365 * ${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + (153 * (${month} - 3) + 2) / 5 + ${day} - 307")
    math(EXPR seconds "((${days} * 24 + ${hour}) * 60 + ${minute}) * 60 + ${second}")
    set(${variable} "${seconds}0000000" PARENT_SCOPE)
endfunction()

cmake_host_system_information(RESULT machine QUERY HOSTNAME)
git_output(branch rev-parse --abbrev-ref HEAD)
git_output(commit rev-parse HEAD)
git_output(status status --porcelain)
local_ticks(ticks)

set(fields "")
foreach(field buildMachineName:machine platform:PLATFORM buildNotes:NOTES branch:branch commitHash:commit
        gitStatus:status buildOptions:OPTIONS)
    string(REPLACE ":" ";" pair ${field})
    list(GET pair 0 key)
    list(GET pair 1 value)
    json_string(quoted "${${value}}")
    string(APPEND fields ",\n  \"${key}\": ${quoted}")
endforeach()
file(WRITE ${OUTPUT}.new "{\n  \"type\": \"KelvaneReportScriptable\",\n  \"buildTime\": ${ticks}${fields}\n}\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
