page backdrop=story/backdrops/rays speaker=Alba01 term=Story_Alba_AC2
  figure drovik1 happy x=-120 y=-175 scale=0.95
  figure worker2 smile x=135 y=-180 scale=0.92 flip
