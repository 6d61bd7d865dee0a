page backdrop=story/backdrops/classroom speaker=Alba11 term=Story_Alba_AC12
  figure worker12 angry x=-90 y=-175 scale=0.9
  figure drovik1 shocked x=120 y=-175 scale=0.9 flip
