page backdrop=story/backdrops/laboratory speaker=Alba05 term=Story_Alba_AC6
  prop story/props/smoke x=150 y=-30 scale=1.1
  figure worker6 happy x=50 y=-240 scale=1.3
  figure drovik1 worried x=-150 y=-170 scale=0.7
