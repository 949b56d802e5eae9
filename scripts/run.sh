#!/usr/bin/env bash
# Builds the project and runs the host program dtmhost on the built module.
# Without arguments it shows the bus-configuration slot _VNXGSD_ChannelSetup01 as the
# module computes it with its slot unprotected and protected (read and write, then read
# only), and runs the method post_edit_CommErrorSetting; with arguments it runs
# dtmhost with them, for example: scripts/run.sh run post_edit_CommErrorSetting --set CommErrorSetting=2
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
dtmhost=build/default/host/dtmhost
if (($#)); then
  exec "$dtmhost" "$@"
fi
for protection in 0 1; do
  echo "# dtmhost show _VNXGSD_ChannelSetup01 --set _VNXGSD_ChannelProtectionSlot01=$protection"
  "$dtmhost" show _VNXGSD_ChannelSetup01 --set "_VNXGSD_ChannelProtectionSlot01=$protection"
done
echo "# dtmhost run post_edit_CommErrorSetting --set CommErrorSetting=2"
"$dtmhost" run post_edit_CommErrorSetting --set CommErrorSetting=2
