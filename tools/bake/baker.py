"""Decides which sources to bake, runs them side by side, and keeps the record of what was made."""

import fcntl
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import asdict, dataclass, field
from pathlib import Path

from bake.sources import AssetTree, folder_of


@dataclass
class Record:
    """What a source last made. No fingerprint: run it again. An output with no key: make it again."""

    fingerprint: str | None = None
    modules: list = field(default_factory=list)
    outputs: dict = field(default_factory=dict)

    def distrusted(self):
        return Record(outputs=dict.fromkeys(self.outputs))


class Baker:
    def __init__(self, assets, out):
        self.tree = AssetTree(assets)
        self.out = Path(out).resolve()
        self.manifest = self.out / ".bake.json"
        self.scratch = self.out / ".bake-scratch"
        self.records = {}
        self.errors = []
        self.made = 0

    def bake(self, folders=()):
        """Bakes the named folders, or all of them. Afterwards `errors` and `made` tell how it went."""
        self.out.mkdir(parents=True, exist_ok=True)
        with open(self.out / ".bake.lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            self._load()
            names_before = self._names()
            sources = self.tree.sources()
            for gone in self.records.keys() - set(sources):
                if not folders or folder_of(gone) in folders:
                    del self.records[gone]
            chosen = [source for source in sources if not folders or folder_of(source) in folders]
            self._run([source for source in chosen if not self._is_current(source)])
            self._settle_shared_names(chosen)
            for name in names_before - self._names():
                (self.out / name).unlink(missing_ok=True)
            self._save(self.records)

    def _names(self):
        return {name for record in self.records.values() for name in record.outputs}

    def _is_unchanged(self, source):
        record = self.records.get(source)
        return record is not None and record.fingerprint == self.tree.fingerprint(source, record.modules)

    def _is_current(self, source):
        return self._is_unchanged(source) and all((self.out / name).exists() for name in self.records[source].outputs)

    def _run(self, sources):
        if not sources:
            return
        # Should the bake be interrupted, these files may be old or new.
        self._save({source: record.distrusted() if source in sources else record
                    for source, record in self.records.items()})
        self.scratch.mkdir(exist_ok=True)
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            reports = list(pool.map(self._ask_worker, sources))
        shutil.rmtree(self.scratch)
        for source, report in zip(sources, reports):
            self.errors += [f"{source}: {error}" for error in report["errors"]]
            self.made += report.get("made", 0)
            record = self.records.setdefault(source, Record())
            record.outputs = report.get("outputs", record.outputs)
            record.modules = report.get("modules", [])
            record.fingerprint = None if report["errors"] else self.tree.fingerprint(source, record.modules)

    def _ask_worker(self, source):
        record = self.records.get(source, Record())
        request = {"root": str(self.tree.root), "source": source, "out": str(self.out),
                   "scratch": str(self.scratch), "baked": record.outputs}
        # A fixed hash seed keeps the order of sets, and so the keys, the same from run to run.
        environment = os.environ | {"PYTHONPATH": str(Path(__file__).resolve().parents[1]), "PYTHONHASHSEED": "0"}
        result = subprocess.run([sys.executable, "-B", "-P", "-m", "bake.worker"], input=json.dumps(request),
                                stdout=subprocess.PIPE, text=True, env=environment)
        if result.returncode != 0 or not result.stdout:
            return {"errors": [f"stopped with status {result.returncode}"], "outputs": record.distrusted().outputs}
        return json.loads(result.stdout)

    def _settle_shared_names(self, chosen):
        makers = {}
        for source, record in self.records.items():
            for name in record.outputs:
                makers.setdefault(name, []).append(source)
        # A source that was edited but not baked this time may well have given the name up.
        trusted = {source for source in self.records if source in chosen or self._is_unchanged(source)}
        for name, sources in makers.items():
            if len(sources) == 1:
                continue
            rivals = sorted(trusted.intersection(sources))
            if len(rivals) > 1:
                self.errors.append(f'"{name}" is made by {" and ".join(rivals)}')
            for source in sources:
                if len(rivals) > 1 or source not in rivals:
                    self.records[source].fingerprint = None
                    self.records[source].outputs[name] = None

    def _load(self):
        try:
            stored = json.loads(self.manifest.read_text(encoding="utf-8"))
            self.records = {source: Record(**fields) for source, fields in stored.items()}
        except (OSError, ValueError, TypeError, AttributeError):
            self.records = {}  # Without a readable record everything is simply baked again.

    def _save(self, records):
        draft = self.manifest.with_suffix(".new")
        draft.write_text(json.dumps({source: asdict(record) for source, record in records.items()}), encoding="utf-8")
        os.replace(draft, self.manifest)
