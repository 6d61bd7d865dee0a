page backdrop=story/backdrops/classroom speaker=Alba11 term=Story_Alba_AC12
  figure worker12 angry x=-110 y=-175 scale=0.9
  figure drovik1 shocked x=135 y=-175 scale=0.9 flip
